#pragma once
// JniTransport: static calls into one Java class, and text messages back from it, through the Java
// Native Interface. On a device the Java machine already runs and the transport joins it; on a
// desktop (the transport's tests) it starts one with the given options.
//
// Outgoing: static methods whose every argument is a String, returning void or String. Text goes
// across as UTF-16, so any Chinese text survives both ways.
//
// Incoming: the class declares
//     static native void SendMessage(String receiver, String method, String text);
// which the transport binds when it finds the class. Java may call it from any thread; messages
// are queued under a lock and taken on the main thread with TakeMessages, oldest first.
//
// Threads: any thread may call. One the machine did not know yet is attached on its first call and
// detached again when it ends; the thread that started the machine stays as it is.
//
// Which class loader: FindClass resolves through the loader of the Java code on the calling
// thread's stack. A thread Java called into (JNI_OnLoad, a native method) sees the app's own
// classes; a thread attached from native code sees only the system loader, so on a phone it would
// never find the plugin's class. Resolve the class once at start, on the machine's own thread
// where the transport is created (or through the app's class loader), and keep it: the global
// reference is kept for the transport's life, and later calls from any thread use it.
//
// Text: invalid UTF-8 going out (stray or missing continuation bytes, overlong forms, encoded
// surrogates, values past U+10FFFF) and unpaired surrogates coming back become U+FFFD, one per
// broken sequence.
//
// Failure: the constructor throws engine::Error when no Java machine can be had. FindClass is false
// for a class that is not there. A call throws engine::Error naming the Java exception (a missing
// method is a NoSuchMethodError); every pending Java exception is cleared before returning.
//
// Only the optional kestrel_jni target builds this (it needs a JDK); the game's own build does not.

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JniMessage {
    std::string Receiver;
    std::string Method;
    std::string Text;
};

class JniTransport {
public:
    /// `machineOptions` ("-Xcheck:jni", "-Djava.class.path=...") are used only when this process
    /// has no Java machine yet; one started here runs until the process ends.
    explicit JniTransport(std::vector<std::string> machineOptions = {});
    ~JniTransport();
    JniTransport(const JniTransport&) = delete;
    JniTransport& operator=(const JniTransport&) = delete;

    /// Finds the class by its dotted name and binds its SendMessage. The handle is kept for the
    /// transport's life; a second call for the same class is free.
    bool FindClass(std::string_view dottedName);
    void CallStaticVoid(std::string_view method, std::span<const std::string> args);
    std::string CallStaticString(std::string_view method, std::span<const std::string> args);
    void TakeMessages(std::vector<JniMessage>& into);

    /// What the native SendMessage does; public for the binding, callable from any thread.
    void Enqueue(JniMessage message);

private:
    struct Machine;
    std::unique_ptr<Machine> machine;
    std::mutex lock;
    std::vector<JniMessage> queue;
};

}  // namespace engine
