#include <jni.h>

#include "game/app/application_delegate.h"

/// Java calls this when it loads libsanvoria.so.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM*, void*) {
    sanvoria::initializeGame();
    return JNI_VERSION_1_6;
}
