#pragma once

#include <QString>

// Where an intermediate database's rows came from. An export writes into the file, in its
// table TRASPASOS, which step of which company and user wrote it and when it began, and when
// it ended normally; an import shows the latest of them for its table and goes on only when
// the user accepts that origin.
namespace Consolidador::Traspasos {

// The start of an export of `tabla`: its row, whose number comes back (0 when the file could
// not keep it, which the connection has told).
qint64 Empiezo(const QString &tabla);
// Its normal end.
void Termino(qint64 traspaso);

// The question an import of `tabla` asks: "Generado por <empresa> (<CUIT>) el <fecha>.
// ¿Continúa?", naming an export that did not end; with no record of one, that the origin is
// unknown. True when the user goes on.
bool AceptoOrigen(const QString &tabla, const QString &titulo);

// Whether the file's latest export of `tabla` began and never ended; false with no record.
bool SinTerminar(const QString &tabla);

} // namespace Consolidador::Traspasos
