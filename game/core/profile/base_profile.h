#pragma once
// BaseProfile: everything the game keeps between runs, as typed values in the player's save.
//
// Each value is stored as its JSON text (engine/store/json_serializer.h: scalars wrapped as
// {"$content":200000,"$type":"System.Int32"}) under "v1_3_" + the caller's key, and the save is
// asked to commit at once. An array under key K is its count under K + "Length" and element i under
// K + i, with no separator ("CarsList0", "CarsList1"...).
//
// Reading never fails towards the game (except GetValue, which says so): a missing, empty, damaged,
// null or mistyped entry reads as the caller's default, which is written back (ResolveValue). Deletions wait for the
// next commit. Values are read afresh on every call; callers that read often keep their own copy.
//
// The save is the world's KeyValueStore service; main thread only.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <boost/describe/enum.hpp>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/store/json_serializer.h"
#include "game/core/profile/tarvo_serializier.h"

namespace engine {
class KeyValueStore;
}

namespace game::core {

/// The settings that the progress reset keeps; their names are their keys.
enum class SystemSettingsList {
    QualityLevel = 0,
    FarClipPlane = 1,
    SoundVolume = 2,
    MusicVolume = 3,
    PerformanceDetected = 4
};
BOOST_DESCRIBE_ENUM(SystemSettingsList, QualityLevel, FarClipPlane, SoundVolume, MusicVolume, PerformanceDetected)

/// Keys of the few plain entries (no prefix, no JSON) that other services keep in the same save.
struct PlayerPrefeId {
    static constexpr std::string_view SignInTimes = "SignInTimes";
    static constexpr std::string_view VideoSignTimes = "VideoSignTimes";
    static constexpr std::string_view DrawTimes = "DrawTimes";
    static constexpr std::string_view DrawTimes10 = "DrawTimes10";
    static constexpr std::string_view DrawTimes30 = "DrawTimes30";
    static constexpr std::string_view DrawTimes60 = "DrawTimes60";
    static constexpr std::string_view DrawTimes90 = "DrawTimes90";
    static constexpr std::string_view DrawTimes120 = "DrawTimes120";
    /// Kept as a BaseProfile long (prefixed, JSON), unlike the others.
    static constexpr std::string_view LastTurnTime = "LastTurnTime";
    static constexpr std::string_view LastBuyTime = "LastBuyTime";
    static constexpr std::string_view BuyVIPGift = "BuyVIPGift";
    static constexpr std::string_view BuyGunGift = "BuyGunGift";
    static constexpr std::string_view VideoTicketsNum = "VideoTicketsNum";
    static constexpr std::string_view FirstDialogFinish = "987435";
    static constexpr std::string_view FirstGame = "mFirstGameCheck";
};

class BaseProfile {
public:
    static constexpr std::string_view SerializationPrefix = "v1_3_";
    static constexpr std::string_view ArrayLengthInteline = "Length";

    /// GetValue found nothing usable under its key.
    class NullValueStoredExeption : public engine::Error {
    public:
        NullValueStoredExeption() : engine::Error("no value is stored under this key") {}
    };

    /// Writes the value's JSON under the prefixed key and asks the save to commit.
    template <class T>
    static void StoreValue(const T& value, std::string_view key) {
        StoreText(key, TarvoSerializier::JSONSerialize(value));
    }

    /// The stored value; a missing or unusable entry is replaced by `defaultValue`, which is returned.
    /// `playerInfo` has no effect (callers of the counters pass it).
    template <class T>
    static T ResolveValue(std::string_view key, const T& defaultValue, bool playerInfo = false) {
        (void)playerInfo;
        try {
            const engine::json::Value document = engine::json::Parse(ReadText(key), PrefixedKey(key));
            if (!document.Unwrapped().IsNull()) return To<T>(document, key);
        } catch (const std::exception&) {
        }
        StoreValue(defaultValue, key);
        return defaultValue;
    }

    /// The stored value; none for a stored null, and none with a log line for a missing or
    /// unreadable entry. Writes nothing.
    template <class T>
    static std::optional<T> ResolveValueWitoutDefault(std::string_view key) {
        try {
            const engine::json::Value document = engine::json::Parse(ReadText(key), PrefixedKey(key));
            if (document.Unwrapped().IsNull()) return std::nullopt;
            return To<T>(document, key);
        } catch (const std::exception&) {
            engine::log::Error("BaseProfile: Error loading value with key = {0}", PrefixedKey(key));
            return std::nullopt;
        }
    }

    /// The stored value; throws NullValueStoredExeption for a missing, empty, damaged or null entry.
    template <class T>
    static T GetValue(std::string_view key) {
        const std::string text = ReadText(key);
        if (IsNullText(text)) throw NullValueStoredExeption();
        try {
            return TarvoSerializier::JSONDeserialize<T>(text, PrefixedKey(key));
        } catch (const std::exception&) {
            throw NullValueStoredExeption();
        }
    }

    /// Count under key + "Length", then every element; each store asks for a commit.
    template <class T>
    static void StoreArray(const std::vector<T>& values, std::string_view key) {
        StoreValue(static_cast<int>(values.size()), LengthKey(key));
        for (std::size_t i = 0; i < values.size(); ++i) StoreValue(values[i], ElementKey(key, i));
    }

    template <class T>
    static void StoreLastElementOfArray(const T& value, std::string_view key) {
        const int count = ResolveValue<int>(LengthKey(key), 0);
        StoreValue(count + 1, LengthKey(key));
        StoreValue(value, ElementKey(key, static_cast<std::size_t>(std::max(count, 0))));
    }

    /// The stored elements; empty for a count of 0 (a missing count is created as 0). A missing or
    /// unreadable element is logged and read as T's default, so one bad entry costs one element.
    template <class T>
    static std::vector<T> ResolveArray(std::string_view key) {
        const int count = ResolveValue<int>(LengthKey(key), 0);
        std::vector<T> values;
        if (count <= 0) return values;
        for (int i = 0; i < count; ++i)
            values.push_back(ResolveValueWitoutDefault<T>(ElementKey(key, static_cast<std::size_t>(i))).value_or(T{}));
        return values;
    }

    /// Deletes the elements and stores the count 0; nothing happens for an empty array.
    static void ClearArray(std::string_view key);

    /// The readers' conversion of a decoded value to T: unwraps "$content", converts between
    /// number kinds (to integers rounding half to even); throws engine::json::Error when it cannot.
    template <class T>
    static T To(const engine::json::Value& value, std::string_view key = {}) {
        T converted{};
        engine::json::ReadInto(value, converted, PrefixedKey(key));
        return converted;
    }

    static bool HasKey(std::string_view key);
    /// Deletes the prefixed entry (the deletion reaches the file with the next commit).
    static void ClearValue(std::string_view key);
    /// Deletes every entry of the save, settings and plain entries included.
    static void ClearProfile();
    /// The progress reset: keeps the system settings, traffic limits, achievements, collections,
    /// daily bonus and gift state and every plain entry.
    static void ClearBaseProfileWithoutSystemSettings();

    /// Effects volume 0..1, stored as a double under "SoundVolume" (default 1).
    static float SoundVolume();
    static void SetSoundVolume(float value);
    /// Music volume 0..1, stored as a float under "MusicVolume" (default 1).
    static float MusicVolume();
    static void SetMusicVolume(float value);
    /// Training hints switched off.
    static bool SkipTraining();
    static void SetSkipTraining(bool value);

    static std::string PrefixedKey(std::string_view key);
    /// The save of the running game; throws engine::Error when none is open.
    static engine::KeyValueStore& Store();

private:
    static std::string LengthKey(std::string_view key);
    static std::string ElementKey(std::string_view key, std::size_t index);
    static std::string ReadText(std::string_view key);
    static void StoreText(std::string_view key, const std::string& text);
    static bool IsNullText(std::string_view text);
};

}  // namespace game::core
