#pragma once

#include "ArregloLineas.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"

#include <QString>
#include <QVariant>

// Small helpers that several routines of this folder share, one copy for all of them (the
// folder compiles in batches, where copies of their own would meet).
namespace ApoyoRutinas {

// The head number of an account movement that applies to no voucher.
inline const QString kSinAplicar = QStringLiteral("000000000000");

// The edit mask of an amount in the management currency.
inline const QString kPatronME = QStringLiteral("##########,##0.00");

// A statement read on the management connection with its cursor settings; false when it fails
// (the connection has shown why).
inline bool Abro(Recordset &rst, const QString &sentencia, const QVariantList &valores)
{
    clsConexion &cn = Gestion();
    return RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor,
                                           cn.UbicacionCursor, cn) != 0;
}

// "P" is the supplier side of an account; any other, the customer's.
inline bool EsProveedor(const QString &lado)
{
    return lado == QLatin1String("P");
}

inline QString ColumnaTercero(const QString &lado)
{
    return EsProveedor(lado) ? QStringLiteral("PROVEEDOR") : QStringLiteral("CLIENTE");
}

// A quantity rounded to the company's decimals for quantities.
inline double Cantidad(double v)
{
    return RutinasDorsel::RedondeoCantidades(v, RutinasGenerales::DecimalesDeLaEmpresa());
}

// An amount rounded to the decimals of the management currency.
inline double RedondeoML(double valor)
{
    return RutinasGenerales::RedondeoDecimales(valor, DatosGenerales.DecimalImporte);
}

// The number a cell of a table holds.
inline double Numero(const ArregloLineas &tabla, int fila, int columna)
{
    return RutinasGenerales::ConviertoNumero(tabla(fila, columna));
}

// A stored number as a cell holds it, whatever the engine answers it as; a null is empty.
inline QString Texto(const QVariant &valor)
{
    return valor.isNull() ? QString() : RutinasGenerales::TextoNumero(valor.toDouble());
}

} // namespace ApoyoRutinas
