// Plays the publisher's plugin for the Java transport's test: it records every call, answers
// queries from a small table, and sends its messages back from a thread of its own, as a real
// plugin does.
package com.velkorine.sdk;

import java.util.ArrayList;
import java.util.List;

public final class QndPlugin {
    private static final List<String> calls = new ArrayList<>();

    static native void SendMessage(String receiver, String method, String text);

    private static synchronized void record(String line) {
        calls.add(line);
    }

    private static void later(String method, String text) {
        Thread sender = new Thread(() -> SendMessage("PublisherBridge", method, text));
        sender.start();
    }

    public static void QndCallIOS(String code, String a1, String a2) {
        record("QndCallIOS " + code + " " + a1 + " " + a2);
        if (code.equals("800")) {
            later("GetCompanyName", "青岚互动");
            later("SDKCallQND", "801|0");
        }
        if (code.equals("666")) {
            throw new IllegalStateException("the plugin broke on " + code);
        }
    }

    public static String QndCallIOSBackString(String code, String a1, String a2) {
        record("QndCallIOSBackString " + code);
        if (code.equals("205")) {
            return "1,20,0";
        }
        if (code.equals("666")) {
            throw new IllegalStateException("the plugin broke on " + code);
        }
        return code.equals("55") ? "1" : "0";
    }

    public static String getAndRe(String id, String a1, String a2) {
        record("getAndRe " + id);
        later("ThreadGetState", "{\"id\":\"" + id + "\",\"state\":\"1\",\"timeInterval\":\"30\"}");
        return "";
    }

    public static void QndCallCloseAd(String id, String a1, String a2) {
        record("QndCallCloseAd " + id + " [" + a1 + "] [" + a2 + "]");
    }

    public static void QndCallAdListener(String id, String a1, String a2) {
        record("QndCallAdListener " + id + " " + a1 + " " + a2);
    }

    public static void getGameProgress(String name, String a1, String a2, String a3, String a4) {
        record("getGameProgress " + name + " " + a1);
    }

    public static String QndCallIOSBackAppIdCpId() {
        record("QndCallIOSBackAppIdCpId");
        return "{\"CPID\":\"1024\",\"APPID\":\"2048\",\"OAID\":\"00112233aabbccdd\"}";
    }

    // For the text test: the UTF-16 units of what arrived, as hex, and a text with unpaired halves.
    public static String Units(String text) {
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < text.length(); ++i) {
            if (i > 0) out.append(' ');
            out.append(Integer.toHexString(text.charAt(i)));
        }
        return out.toString();
    }

    public static String Echo(String text) {
        return text;
    }

    public static String Halves() {
        return "a\uD800b\uDC00c\uD83D";
    }

    // For the thread test: the caller's thread is remembered, and asked about later.
    private static Thread remembered;

    public static synchronized String Remember() {
        remembered = Thread.currentThread();
        return "";
    }

    public static synchronized String RememberedAlive() {
        return remembered != null && remembered.isAlive() ? "1" : "0";
    }

    // For the test: everything heard so far, one call a line.
    public static synchronized String Calls() {
        return String.join("\n", calls);
    }
}
