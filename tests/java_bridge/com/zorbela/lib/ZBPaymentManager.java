package com.zorbela.lib;

import java.lang.ref.WeakReference;
import java.lang.reflect.Proxy;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import java.util.StringJoiner;

/** The least platform layer that can load the library. The tests call its steps, which all answer with a text. */
public final class ZBPaymentManager {
    static native void setDelegate(Object delegate);
    static native String getValue(int key);
    static native void payDone(int type, int result);
    static native void onProductPriceUpdated(int type, String price);
    static native void processText(String text);
    static native void processBanner();
    static native void onRewardReceived();
    static native void onRewardedVideoReceived();
    static native void onRewardedVideoFinished();
    static native void onInterstitialFinished();
    static native void onFacebookLoggedIn(boolean ok);
    static native void onRemoteConfigIntUpdated(int index, int value);
    static native void onServerCreated(boolean ok);
    static native void onServerJoined(boolean ok);
    static native void onDataReceived(String sender, String data);
    static native void onStateChanged(String peer, int state);

    private static final String CHINESE_AND_EMOJI = "\u8d0f\ud83d\ude00";

    private static final List<String> calls = new ArrayList<>();
    private static final List<WeakReference<Object>> watched = new ArrayList<>();

    /** Runs a step for the C++ side. Its text goes back as bytes, so that no conversion under test touches it. */
    static byte[] run(String step) throws ReflectiveOperationException {
        Object answer = ZBPaymentManager.class.getDeclaredMethod(step).invoke(null);
        return String.valueOf(answer).getBytes(StandardCharsets.UTF_8);
    }

    static void load() {
        System.load(System.getProperty("sanvoria.library"));
        calls.clear();
        watched.clear();
    }

    static void setAgreeingDelegate() { setDelegate(recorder(true, CHINESE_AND_EMOJI)); }

    static void setRefusingDelegate() { setDelegate(recorder(false, null)); }

    /** Lacks every method but these. */
    static void setFaultyDelegate() {
        Object delegate = new Object() {
            void onRateUs() { calls.add("onRateUs()"); }
            void onTrackEvent(String name) { throw new IllegalStateException(); }
            boolean onHasBanner(int kind) { throw new IllegalStateException(); }
            String onGetFacebookId() { throw new IllegalStateException(); }
        };
        watched.add(new WeakReference<>(delegate));
        setDelegate(delegate);
    }

    static String recordedCalls() { return String.join("\n", calls); }

    /** How many faulty delegates, and texts passed to a recorder, something still holds on to. */
    static long countSurvivors() {
        System.gc();
        return watched.stream().filter(reference -> reference.get() != null).count();
    }

    /** One line for each key from -1 to 42. */
    static String readConfiguration() {
        StringJoiner lines = new StringJoiner("\n", "", "\n");
        for (int key = -1; key <= 42; ++key) lines.add(getValue(key));
        return lines.toString();
    }

    static void notifyEverything() {
        payDone(13, 1);
        onProductPriceUpdated(8, "\u20ac0,99");
        processText(CHINESE_AND_EMOJI);
        processText("half \ud83d pair");
        processText(null);
        processBanner();
        onRewardReceived();
        onRewardedVideoReceived();
        onRewardedVideoFinished();
        onInterstitialFinished();
        onFacebookLoggedIn(true);
        onRemoteConfigIntUpdated(2, 600);
        onServerCreated(false);
        onServerJoined(true);
        onDataReceived("Ann", "hello");
        onStateChanged("Bo", 3);
    }

    private static Object recorder(boolean truth, String text) {
        Class<?>[] interfaces = {PlatformDelegate.class};
        return Proxy.newProxyInstance(interfaces[0].getClassLoader(), interfaces, (proxy, method, arguments) -> {
            StringJoiner line = new StringJoiner(", ", method.getName() + "(", ")");
            for (Object argument : arguments == null ? new Object[0] : arguments) {
                line.add(argument.toString());
                if (argument instanceof String) watched.add(new WeakReference<>(argument));
            }
            calls.add(line.toString());
            return method.getReturnType() == boolean.class ? (Object) truth : text;
        });
    }
}
