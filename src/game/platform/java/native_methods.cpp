// The native methods of com.zorbela.lib.ZBPaymentManager. The Java layer calls them on the game's main
// thread.

#include <jni.h>

#include "base/log.h"
#include "game/platform/java/configuration_table.h"
#include "game/platform/java/java_call.h"
#include "game/platform/java/java_text.h"
#include "game/platform/java/up_calls.h"
#include "game/platform/payment_manager.h"

namespace sanvoria::java {
extern "C" {

JNIEXPORT void Java_com_zorbela_lib_ZBPaymentManager_setDelegate(JNIEnv* env, jobject, jobject delegate) {
    setJavaDelegate(env, delegate);
    bindUpCalls(PaymentManager::getInstance());
    ConfigurationTable::getInstance().fill();
    base::logError("ZBPaymentManager", "setDelegate");
}

JNIEXPORT jstring Java_com_zorbela_lib_ZBPaymentManager_getValue(JNIEnv* env, jobject, jint key) {
    return string2jstring(env, ConfigurationTable::getInstance().valueOf(key));
}

JNIEXPORT void Java_com_zorbela_lib_ZBPaymentManager_payDone(JNIEnv*, jobject, jint type, jint result) {
    PaymentManager::getInstance().process(paymentTypeFromType(type), result);
}

JNIEXPORT void Java_com_zorbela_lib_ZBPaymentManager_onProductPriceUpdated(JNIEnv* env, jobject, jint type,
                                                                           jstring price) {
    PaymentManager::getInstance().onProductPriceUpdated(paymentTypeFromType(type),
                                                        jstring2string(env, price));
}

JNIEXPORT void Java_com_zorbela_lib_ZBPaymentManager_processText(JNIEnv* env, jobject, jstring text) {
    PaymentManager::getInstance().onTextReceived(jstring2string(env, text));
}

JNIEXPORT void Java_com_zorbela_lib_ZBPaymentManager_processBanner(JNIEnv*, jobject) {
    PaymentManager::getInstance().processBanner();
}

JNIEXPORT void Java_com_zorbela_lib_ZBPaymentManager_onRewardReceived(JNIEnv*, jobject) {
    PaymentManager::getInstance().onRewardReceived();
}

JNIEXPORT void Java_com_zorbela_lib_ZBPaymentManager_onRewardedVideoReceived(JNIEnv*, jobject) {
    PaymentManager::getInstance().onRewardedVideoReceived();
}

JNIEXPORT void Java_com_zorbela_lib_ZBPaymentManager_onRewardedVideoFinished(JNIEnv*, jobject) {
    PaymentManager::getInstance().onRewardedVideoFinished();
}

JNIEXPORT void Java_com_zorbela_lib_ZBPaymentManager_onInterstitialFinished(JNIEnv*, jobject) {
    PaymentManager::getInstance().onInterstitialFinished();
}

JNIEXPORT void Java_com_zorbela_lib_ZBPaymentManager_onFacebookLoggedIn(JNIEnv*, jobject, jboolean ok) {
    PaymentManager::getInstance().onFacebookLoggedIn(ok != JNI_FALSE);
}

JNIEXPORT void Java_com_zorbela_lib_ZBPaymentManager_onRemoteConfigIntUpdated(JNIEnv*, jobject, jint index,
                                                                              jint value) {
    PaymentManager::getInstance().onRemoteConfigIntUpdated(index, value);
}

JNIEXPORT void Java_com_zorbela_lib_ZBPaymentManager_onServerCreated(JNIEnv*, jobject, jboolean ok) {
    PaymentManager::getInstance().onServerCreated(ok != JNI_FALSE);
}

JNIEXPORT void Java_com_zorbela_lib_ZBPaymentManager_onServerJoined(JNIEnv*, jobject, jboolean ok) {
    PaymentManager::getInstance().onServerJoined(ok != JNI_FALSE);
}

JNIEXPORT void Java_com_zorbela_lib_ZBPaymentManager_onDataReceived(JNIEnv* env, jobject, jstring sender,
                                                                    jstring data) {
    PaymentManager::getInstance().onDataReceived(jstring2string(env, sender), jstring2string(env, data));
}

JNIEXPORT void Java_com_zorbela_lib_ZBPaymentManager_onStateChanged(JNIEnv* env, jobject, jstring peer,
                                                                    jint state) {
    PaymentManager::getInstance().onStateChanged(jstring2string(env, peer), state);
}

}  // extern "C"
}  // namespace sanvoria::java
