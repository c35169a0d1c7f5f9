#pragma once

#include <QString>

#include <optional>

// The input box of the program: a question with a text proposed, answered with the text typed.
// Tests install an answerer of their own, as they do for message boxes.
namespace Dialogos {

class InterfazTexto
{
public:
    virtual ~InterfazTexto() = default;
    // The text typed; nothing when cancelled.
    virtual std::optional<QString> pedirTexto(const QString &texto, const QString &titulo,
                                              const QString &propuesto) = 0;
};

// Replaces the answerer (a test's); nullptr brings back the window system's input box.
void instalarTexto(InterfazTexto *interfaz);

// Asks for a text, proposing one; nothing when the user cancels.
std::optional<QString> InputBox(const QString &texto, const QString &titulo,
                                const QString &propuesto);
// Asks for a password, which is not shown as it is typed (a test's answerer gets the question
// as any other); nothing when the user cancels.
std::optional<QString> PidoClave(const QString &texto, const QString &titulo);

} // namespace Dialogos
