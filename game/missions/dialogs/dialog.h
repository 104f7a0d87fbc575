#pragma once
// A dialog: a named run of lines, each an actor and what they say. Quests hand dialogs over as
// JSON text {"DialogName", "SaveDialog", "Replics": [{"Actor", "Replica"}]}; a line may carry
// colour tags, and such a line is shown whole at once.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

namespace game::missions::dialogs {

struct Dialog {
    struct DialogReplica {
        std::string Actor;
        std::string Replica;
    };

    std::string DialogName;
    /// Marks a dialog of the authored library for the editor's export.
    bool SaveDialog = false;
    std::vector<DialogReplica> Replics;
};
BOOST_DESCRIBE_STRUCT(Dialog::DialogReplica, (), (Actor, Replica))
BOOST_DESCRIBE_STRUCT(Dialog, (), (DialogName, SaveDialog, Replics))

/// A dialog text that cannot be played; the message says what is wrong.
class DialogFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a dialog from its JSON text. Throws DialogFormatError for text that is not JSON, a wrong
/// shape, a missing or empty name, no lines, or a line without words.
Dialog ParseDialog(std::string_view text);
/// The JSON text of a dialog, readable by ParseDialog.
std::string DialogToJson(const Dialog& dialog);

/// The number of characters (UTF-8 code points) of a line.
std::size_t LetterCount(std::string_view text);
/// The first `letters` characters of a line, never cutting a character in two.
std::string_view FirstLetters(std::string_view text, std::size_t letters);

}  // namespace game::missions::dialogs
