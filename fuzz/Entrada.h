#pragma once

// What the fuzz harnesses share: a folder of their own for the files the readers open, the
// split of one input into two files, message boxes answered without a window, and the check
// of what a reader must always keep to.

#include "Dialogos.h"

#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace Entrada {

// Once per run, from LLVMFuzzerInitialize: the application object (the readers look for their
// helper program beside it) and the message boxes, answered by `regla` or, without one, with
// their default button.
void preparo(int *argc, char ***argv,
             std::function<Dialogos::Respuesta(const Dialogos::Mensaje &)> regla = {});

// The run's own folder, ending in "/".
QString carpeta();

// Writes the bytes to the file of that name in the folder and answers its path.
QString escribo(const QString &nombre, QByteArrayView datos);

// The input as bytes.
QByteArrayView bytes(const std::uint8_t *datos, std::size_t largo);

// The input as two files: up to its first zero byte, and after it (empty when there is none).
// Text files hold no zero byte, so a text and any other file fit one input.
std::pair<QByteArrayView, QByteArrayView> partoEnDos(QByteArrayView entrada);

// Ends the run as a crash when a reader broke what it promises.
void exijo(bool cumplido, const char *que);

} // namespace Entrada
