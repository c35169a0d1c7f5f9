#pragma once

#include <QString>

class QWidget;

// The range of the users who created the documents a run takes, asked of the user through the
// password prompt in its modes "UD" (from) and "UH" (to), each answer trimmed. False when either
// was left empty: the run does not start.
bool PidoRangoUsuarios(QWidget *padre, QString &desde, QString &hasta);
