// ShellTexts: the interface texts of the shell panels in the current language. Layouts are
// written in English; assets/texts/shell_zh.json gives the Chinese text of each English caption.
#pragma once
#include <string>

namespace mc {

class Node;

class ShellTexts {
public:
    // The caption in the interface language (the English text itself when there is no entry).
    static std::string Tr(const std::string& english);
    // Puts every known caption under root into the interface language; labels keep their
    // English caption (LocalizedLabel) so a later language switch can redo it.
    static void Localize(Node* root);
    // The English caption whose Chinese text is `chinese` ("" when the dictionary has none).
    static std::string EnglishOf(const std::string& chinese);
    // Whether the dictionary has the English caption.
    static bool Known(const std::string& english);
};

}  // namespace mc
