#pragma once

#include "RegistroFijo.h"
#include "SoporteSIRCAR.h"

#include <QDate>
#include <QString>

// The fixed-width files in which a multilateral-agreement taxpayer declares the gross-income
// perceptions its suppliers charged it ("C": "SIFEREPE.TXT", those charged at customs with a
// dispatch in "SIFEREPA.TXT") and the withholdings its customers made to it ("D":
// "SIFERERE.TXT"), one line per row. The request and the ends are those of the comma files.
namespace SoporteSIFERE {

using Pedido = SoporteSIRCAR::Pedido;
using Fin = SoporteSIRCAR::Fin;
using Resultado = SoporteSIRCAR::Resultado;

Resultado Genero(const Pedido &pedido);

// The date a perception is declared on: its issue date when it was booked in the same month,
// else its booking date.
QDate FechaPercepcion(const QDate &emision, const QDate &contable);
// The CUIT's 11 digits as NN-NNNNNNNN-N.
QString CuitConGuiones(const QString &cuit);

const RegistroFijo::Tabla &RegistroPercepciones();
const RegistroFijo::Tabla &RegistroAduana();
const RegistroFijo::Tabla &RegistroRetenciones();

} // namespace SoporteSIFERE
