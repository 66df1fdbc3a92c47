// A Perl-style regular expression over UTF-8 text. Unlike std::regex it knows Unicode classes and
// does not overflow the stack on a long input.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QRegularExpression;

namespace brisko {

class Regex {
public:
    struct Match {
        size_t begin = 0;  // byte offsets into the text
        size_t end = 0;
        std::vector<std::string> groups;  // the whole match, then each group
    };

    // Throws std::invalid_argument for a malformed pattern. Options go inline: "(?i)", "(?s)".
    explicit Regex(std::string_view pattern);

    bool Search(std::string_view text) const;
    // `text` must be valid UTF-8 for the offsets to mean anything.
    std::vector<Match> Matches(std::string_view text) const;
    std::string RemoveAll(std::string_view text) const;

private:
    std::shared_ptr<const QRegularExpression> expression_;
};

}  // namespace brisko
