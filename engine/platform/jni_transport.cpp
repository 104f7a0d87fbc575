#include "engine/platform/jni_transport.h"

#include <jni.h>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace engine {
namespace {
// One machine a process: a Java machine cannot be started again after it was destroyed.
JavaVM* processMachine = nullptr;

// The transport that receives the class's messages. Natives are bound per class, so the newest
// transport receives; the lock covers the swap against a Java thread sending.
std::mutex receiverLock;
JniTransport* receiver = nullptr;

constexpr char32_t Replacement = 0xFFFD;

bool IsSurrogate(char32_t code) { return code >= 0xD800 && code < 0xE000; }

// One code point of UTF-8 at `at`, advancing past it. Anything not well formed (a stray or missing
// continuation byte, an overlong form, an encoded surrogate, a value past U+10FFFF) reads as one
// U+FFFD and skips only the bytes that belonged to the broken sequence.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    std::size_t extra = 0;
    char32_t code = 0;
    char32_t smallest = 0;
    if ((lead >> 5) == 0x6) {
        extra = 1, code = lead & 0x1Fu, smallest = 0x80;
    } else if ((lead >> 4) == 0xE) {
        extra = 2, code = lead & 0x0Fu, smallest = 0x800;
    } else if ((lead >> 3) == 0x1E) {
        extra = 3, code = lead & 0x07u, smallest = 0x10000;
    } else {
        return Replacement;  // a continuation byte without a lead, or 0xF8..0xFF
    }
    for (std::size_t k = 0; k < extra; ++k) {
        if (at >= text.size()) return Replacement;
        const auto next = static_cast<unsigned char>(text[at]);
        if ((next >> 6) != 0x2) return Replacement;  // the next byte starts a sequence of its own
        code = (code << 6) | (next & 0x3Fu);
        ++at;
    }
    if (code < smallest || code > 0x10FFFF || IsSurrogate(code)) return Replacement;
    return code;
}

std::u16string Utf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = NextCodePoint(text, i);
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

std::string Utf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (IsSurrogate(code)) {
            code = Replacement;  // half a pair has no UTF-8 form
        }
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

jstring NewText(JNIEnv* env, std::string_view text) {
    const std::u16string wide = Utf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(wide.data()), static_cast<jsize>(wide.size()));
}

std::string ReadText(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) {
        // Out of memory: the machine left an OutOfMemoryError pending, which must not reach the
        // next call.
        env->ExceptionClear();
        return {};
    }
    std::string out =
        Utf8(std::u16string_view(reinterpret_cast<const char16_t*>(chars), static_cast<std::size_t>(length)));
    env->ReleaseStringChars(text, chars);
    return out;
}

// Clears a pending Java exception and gives its text ("java.lang.IllegalStateException: boom").
// Runs in a local frame of its own: it is called on every failed lookup, on threads that may never
// return to Java, so its references would otherwise pile up until the frame's capacity runs out.
std::string TakeException(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    if (!thrown) return "unknown Java error";
    std::string text = "Java error";
    if (env->PushLocalFrame(4) != 0) {
        env->ExceptionClear();
        env->DeleteLocalRef(thrown);
        return text;
    }
    jclass kind = env->GetObjectClass(thrown);
    jmethodID toString = kind ? env->GetMethodID(kind, "toString", "()Ljava/lang/String;") : nullptr;
    if (toString) {
        auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        if (env->ExceptionCheck())
            env->ExceptionClear();
        else
            text = ReadText(env, described);
    } else {
        env->ExceptionClear();
    }
    env->PopLocalFrame(nullptr);
    env->DeleteLocalRef(thrown);
    return text;
}

void JNICALL SendMessage(JNIEnv* env, jclass, jstring receiverName, jstring method, jstring text) {
    JniMessage message{ReadText(env, receiverName), ReadText(env, method), ReadText(env, text)};
    std::lock_guard guard(receiverLock);
    if (receiver) receiver->Enqueue(std::move(message));
}

std::string Signature(std::size_t arguments, bool returnsText) {
    std::string signature = "(";
    for (std::size_t i = 0; i < arguments; ++i) signature += "Ljava/lang/String;";
    signature += returnsText ? ")Ljava/lang/String;" : ")V";
    return signature;
}

// Detaches, when the thread ends, a thread that the transport attached itself. The thread that
// started the machine, and threads Java itself runs, are never attached here, so never detached.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread attachedHere;
}  // namespace

struct JniTransport::Machine {
    JavaVM* vm = nullptr;
    jclass pluginClass = nullptr;
    std::string className;

    JNIEnv* Env() {
        JNIEnv* env = nullptr;
        const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
        if (state == JNI_OK && env) return env;
        if (state == JNI_EDETACHED && vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK &&
            env) {
            attachedHere.vm = vm;
            return env;
        }
        throw Error("this thread cannot reach the Java machine");
    }

    // Runs one static call inside its own local frame; Java errors become engine::Error.
    template <class Call>
    auto Static(std::string_view method, std::span<const std::string> args, bool returnsText, Call&& call) {
        if (!pluginClass) throw Error("no Java class found yet");
        JNIEnv* env = Env();
        if (env->PushLocalFrame(static_cast<jint>(args.size()) + 8) != 0) throw Error(TakeException(env));
        struct Frame {
            JNIEnv* env;
            ~Frame() { env->PopLocalFrame(nullptr); }
        } frame{env};
        const std::string name(method);
        jmethodID id = env->GetStaticMethodID(pluginClass, name.c_str(), Signature(args.size(), returnsText).c_str());
        if (!id) throw Error(fmt::format("{} of {}: {}", name, className, TakeException(env)));
        std::vector<jvalue> values(args.size());
        for (std::size_t i = 0; i < args.size(); ++i) {
            values[i].l = NewText(env, args[i]);
            if (!values[i].l) throw Error(TakeException(env));
        }
        return call(env, id, values.data());
    }
};

JniTransport::JniTransport(std::vector<std::string> machineOptions) : machine(std::make_unique<Machine>()) {
    if (!processMachine) {
        jsize count = 0;
        JavaVM* found = nullptr;
        if (JNI_GetCreatedJavaVMs(&found, 1, &count) == JNI_OK && count > 0) processMachine = found;
    }
    if (!processMachine) {
        std::vector<JavaVMOption> options(machineOptions.size());
        for (std::size_t i = 0; i < machineOptions.size(); ++i) options[i].optionString = machineOptions[i].data();
        JavaVMInitArgs init{};
        init.version = JNI_VERSION_1_8;
        init.nOptions = static_cast<jint>(options.size());
        init.options = options.data();
        init.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* env = nullptr;
        JavaVM* started = nullptr;
        if (JNI_CreateJavaVM(&started, reinterpret_cast<void**>(&env), &init) != JNI_OK || !started)
            throw Error("no Java machine could be started");
        processMachine = started;
        log::Info("Java machine started");
    }
    machine->vm = processMachine;
    std::lock_guard guard(receiverLock);
    receiver = this;
}

JniTransport::~JniTransport() {
    {
        std::lock_guard guard(receiverLock);
        if (receiver == this) receiver = nullptr;
    }
    if (machine->pluginClass) {
        try {
            machine->Env()->DeleteGlobalRef(machine->pluginClass);
        } catch (const Error& error) {
            // A thread outside the machine at exit: the reference goes with the process.
            log::Info("Java class reference kept: {}", error.what());
        }
    }
}

bool JniTransport::FindClass(std::string_view dottedName) {
    if (machine->pluginClass && machine->className == dottedName) return true;
    JNIEnv* env = machine->Env();
    std::string slashed(dottedName);
    for (char& c : slashed)
        if (c == '.') c = '/';
    // Every local reference of a lookup goes with its frame: the bridge asks again on each call
    // while the class is missing, from a thread that may never return to Java.
    if (env->PushLocalFrame(8) != 0) {
        log::Warn("Java class {}: no room for a local frame: {}", dottedName, TakeException(env));
        return false;
    }
    struct Frame {
        JNIEnv* env;
        ~Frame() { env->PopLocalFrame(nullptr); }
    } frame{env};
    jclass local = env->FindClass(slashed.c_str());
    if (!local) {
        log::Info("Java class {} not found: {}", dottedName, TakeException(env));
        return false;
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    if (!global) {
        log::Warn("Java class {}: no global reference could be had: {}", dottedName, TakeException(env));
        return false;
    }
    if (machine->pluginClass) env->DeleteGlobalRef(machine->pluginClass);
    machine->pluginClass = global;
    machine->className = std::string(dottedName);

    static const JNINativeMethod natives[] = {
        {const_cast<char*>("SendMessage"),
         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&SendMessage)}};
    if (env->RegisterNatives(machine->pluginClass, natives, 1) != 0)
        log::Warn("{} declares no SendMessage, so it cannot answer: {}", dottedName, TakeException(env));
    return true;
}

void JniTransport::CallStaticVoid(std::string_view method, std::span<const std::string> args) {
    machine->Static(method, args, false, [&](JNIEnv* env, jmethodID id, const jvalue* values) {
        env->CallStaticVoidMethodA(machine->pluginClass, id, values);
        if (env->ExceptionCheck()) throw Error(fmt::format("{}: {}", method, TakeException(env)));
    });
}

std::string JniTransport::CallStaticString(std::string_view method, std::span<const std::string> args) {
    return machine->Static(method, args, true, [&](JNIEnv* env, jmethodID id, const jvalue* values) {
        auto result = static_cast<jstring>(env->CallStaticObjectMethodA(machine->pluginClass, id, values));
        if (env->ExceptionCheck()) throw Error(fmt::format("{}: {}", method, TakeException(env)));
        return ReadText(env, result);
    });
}

void JniTransport::Enqueue(JniMessage message) {
    std::lock_guard guard(lock);
    queue.push_back(std::move(message));
}

void JniTransport::TakeMessages(std::vector<JniMessage>& into) {
    std::vector<JniMessage> taken;
    {
        std::lock_guard guard(lock);
        taken.swap(queue);
    }
    for (auto& message : taken) into.push_back(std::move(message));
}

}  // namespace engine
