#include "game/platform/java/java_call.h"

#include "base/instance.h"
#include "game/platform/java/java_text.h"

namespace sanvoria::java {
namespace {

/// Room for the delegate's class, the texts passed and the answer.
constexpr jint kLocalReferences = 8;

struct Connection {
    JavaVM* javaVM = nullptr;
    jobject javaDelegate = nullptr;  ///< A global reference.
};

}  // namespace

void setJavaDelegate(JNIEnv* env, jobject delegate) {
    auto& [javaVM, javaDelegate] = base::instance<Connection>();
    env->GetJavaVM(&javaVM);
    if (javaDelegate) env->DeleteGlobalRef(javaDelegate);
    javaDelegate = env->NewGlobalRef(delegate);
}

JavaCall::JavaCall(const char* method, const std::string& signature) {
    const auto [javaVM, javaDelegate] = base::instance<Connection>();
    if (!javaVM || !javaDelegate) return;

    JNIEnv* env = nullptr;
    if (javaVM->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return;
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK) {
        env->ExceptionClear();
        return;
    }
    env_ = env;
    delegate_ = javaDelegate;
    method_ = env->GetMethodID(env->GetObjectClass(delegate_), method, signature.c_str());
}

JavaCall::~JavaCall() {
    if (!env_) return;
    env_->ExceptionClear();
    env_->PopLocalFrame(nullptr);
}

jvalue JavaCall::toJava(std::string_view text) const {
    return {.l = isSound() ? string2jstring(env_, text) : nullptr};
}

template <>
void JavaCall::invoke<void>(const jvalue* arguments) const {
    env_->CallVoidMethodA(delegate_, method_, arguments);
}

template <>
bool JavaCall::invoke<bool>(const jvalue* arguments) const {
    const jboolean answer = env_->CallBooleanMethodA(delegate_, method_, arguments);
    return isSound() && answer != JNI_FALSE;
}

template <>
std::string JavaCall::invoke<std::string>(const jvalue* arguments) const {
    const jobject answer = env_->CallObjectMethodA(delegate_, method_, arguments);
    return isSound() ? jstring2string(env_, static_cast<jstring>(answer)) : std::string();
}

}  // namespace sanvoria::java
