#pragma once

#include <jni.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace sanvoria::java {

/// Makes `delegate` the object that every later call reaches, and lets go of the one before it.
void setJavaDelegate(JNIEnv* env, jobject delegate);

/// One call of the delegate object in progress. However it ends, it leaves no exception pending and no local
/// reference behind: the game's thread may never return to Java, which would otherwise see to both.
class JavaCall {
public:
    JavaCall(const char* method, const std::string& signature);
    ~JavaCall();
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;

    /// Whether there is a method to call and nothing has been thrown so far.
    bool isSound() const { return method_ && !env_->ExceptionCheck(); }

    jvalue toJava(bool value) const { return {.z = value}; }
    jvalue toJava(int value) const { return {.i = value}; }
    jvalue toJava(std::int64_t value) const { return {.j = value}; }
    jvalue toJava(std::string_view text) const;

    template <class Result>
    Result invoke(const jvalue* arguments) const;

private:
    JNIEnv* env_ = nullptr;
    jobject delegate_ = nullptr;
    jmethodID method_ = nullptr;
};

template <>
void JavaCall::invoke<void>(const jvalue* arguments) const;
template <>
bool JavaCall::invoke<bool>(const jvalue* arguments) const;
template <>
std::string JavaCall::invoke<std::string>(const jvalue* arguments) const;

/// How a type is spelled in a JNI signature.
template <class Type>
constexpr const char* descriptor() {
    if constexpr (std::is_void_v<Type>) {
        return "V";
    } else if constexpr (std::is_same_v<Type, bool>) {
        return "Z";
    } else if constexpr (std::is_same_v<Type, int>) {
        return "I";
    } else if constexpr (std::is_same_v<Type, std::int64_t>) {
        return "J";
    } else {
        static_assert(std::is_same_v<Type, std::string_view> || std::is_same_v<Type, std::string>);
        return "Ljava/lang/String;";
    }
}

/// Calls the delegate object's method whose signature these types spell. The result is nothing, false or an
/// empty text when there is no delegate yet, when it lacks the method, and when the method throws.
template <class Result = void, class... Arguments>
Result callJava(const char* method, Arguments... arguments) {
    const JavaCall call(method,
                        (std::string("(") + ... + descriptor<Arguments>()) + ")" + descriptor<Result>());
    const jvalue values[] = {call.toJava(arguments)..., jvalue{}};  // An array may not be empty.
    return call.isSound() ? call.invoke<Result>(values) : Result();
}

}  // namespace sanvoria::java
