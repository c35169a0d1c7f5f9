#pragma once

#include "SoporteBancos.h"

#include <QString>

#include <functional>

struct RegistroListado;

// The transfers to suppliers' accounts by CBU (forms "AB" and "AC") sent to the S.N.P.: one file
// per due date, "SNP<yyyyMMdd>.txt", of 150-character records: a header with the date's total,
// a record per payment line and a footer with their count.
namespace SoporteSNP {

struct Parametros
{
    QString empresa; // the company's code, 6 digits
    QString cuenta;  // the firm's account at the bank, 12 digits
    QString cbu;     // the firm's CBU
};

const RegistroFijo::Tabla &Cabecera();
const RegistroFijo::Tabla &Pago();
const RegistroFijo::Tabla &Pie();

// The file of a due date.
QString Archivo(const QDate &vence);

// The run of the tab: the request's one value code, the forms AB and AC, the lines by due date;
// the listing opened on `r`.
SoporteBancos::Resultado Genero(SoporteBancos::Pedido pedido, const Parametros &parametros,
                                RegistroListado &r, const std::function<bool()> &cancelacionPedida);

} // namespace SoporteSNP
