#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// Texts cross the bridge as UTF-16. The JNI's own "UTF" functions speak a dialect in which an emoji differs
// from standard UTF-8.

namespace sanvoria::java {

/// The text in standard UTF-8, with "?" for half a surrogate pair; empty for a null reference.
std::string jstring2string(JNIEnv* env, jstring text);

/// A new local reference; null, with an exception pending, when Java is out of memory.
jstring string2jstring(JNIEnv* env, std::string_view text);

}  // namespace sanvoria::java
