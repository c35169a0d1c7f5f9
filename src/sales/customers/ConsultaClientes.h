#pragma once

#include "ConsultaCuentaValores.h"

#include <QString>
#include <QStringList>

// The statements and the answer of the customer lookup, apart from its window: the customer
// list (invoiceable customers only with the filter "F") and the codes chosen as the callers
// read them. Its account and values tabs are ConsultaCuentaValores's.
namespace ConsultaClientes {

// The customer list's where part.
QString WhereClientes(const QString &filtro);
using Parte = ConsultaCuentaValores::Parte;

// The where part of a range of codes (the upper bound open to every code beginning with it),
// its bounds bound.
Parte WhereRango(const QString &desde, const QString &hasta, const QString &filtro);

// The answer of several customers chosen: "/" + each code trimmed + "/", in the order given;
// "/" alone for none.
QString RespuestaMultiple(const QStringList &codigos);

} // namespace ConsultaClientes
