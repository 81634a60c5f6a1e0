#pragma once

#include "engine/core/Text.hpp"
#include "engine/net/Http.hpp"

// The reading side of TLCP, the push server's line protocol.
namespace engine {

/// One line of an answer: its tag and what follows the first comma.
class PushLine {
public:
    /// `endsWell` tells whether the line ended in CR LF, as every line of the protocol does. A `cut` line was too long
    /// to keep, and holds its beginning alone.
    explicit PushLine(std::string text, bool endsWell = true, bool cut = false);

    std::string_view tag() const { return field(0); }

    /// The comma-separated field at this position, the tag being the first. Empty if there is none.
    std::string_view field(std::size_t position) const;

    /// The field at this position with everything after it, commas included.
    std::string_view rest(std::size_t position) const;

    /// The field as a whole number that is not negative; 0 for anything else.
    int number(std::size_t position) const;

    /// Why the line cannot be taken as it stands, or none. A lost line break joins two lines, and a damaged byte can
    /// change a tag or a number: what the reader cannot be sure of is refused, since it may have been an update. A line
    /// of a kind that the protocol does not list, with a tag that damage cannot have made, is no fault: it is passed
    /// over. A line that was cut is refused as well.
    std::optional<std::string_view> fault() const;

    bool cut() const { return _cut; }

private:
    std::string _text;
    bool _endsWell;
    bool _cut;
};

/// Puts lines together from bytes that arrive in pieces of any size.
class PushLineReader {
public:
    /// A line carries what a web reply does, such as a buddy's record that names a player of a million letters twice,
    /// each written as a JSON escape of twelve bytes.
    static constexpr std::size_t MAX_LINE_BYTES = MAX_REPLY_BYTES;

    /// What is kept of a line that is too long: enough for its tag, its item and the kind of its content.
    static constexpr std::size_t KEPT_OF_A_LONG_LINE = 256;

    /// The lines that these bytes complete. A line that was too long to keep is cut.
    std::vector<PushLine> read(std::string_view bytes);

private:
    std::string _line;
    bool _overflowed = false;
};

/// The values of an update, which are sent as differences from the previous ones. None if their number is wrong. If
/// `given` is not null, it is told which values the update sets, as opposed to leaving them unchanged.
std::optional<std::vector<OptionalText>> applyPushValues(std::string_view encoded, std::vector<OptionalText> previous,
                                                         std::vector<bool>* given = nullptr);

}
