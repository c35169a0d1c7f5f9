#include "CodigosOtrosSistemas.h"

#include "Dialecto.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "TablasFilas.h"

namespace CodigosOtrosSistemas {

namespace {

constexpr int kLargoPrefijo = 7;

QString enAncho(const QString &texto, int ancho)
{
    return texto.leftJustified(ancho, QLatin1Char(' '), true);
}

} // namespace

QString Prefijo(Sentido sentido)
{
    return sentido == Sentido::HaciaOtros ? QStringLiteral("SI321CW") : QStringLiteral("SI321CO");
}

QString Clave(Sentido sentido, const Equivalencia &e)
{
    return Prefijo(sentido) +
           (sentido == Sentido::HaciaOtros ? e.codigoPropio : e.codigoOtro).trimmed();
}

QString ArmoFuncion(Sentido sentido, const Equivalencia &e, const QString &almacenada)
{
    QString f = RutinasPemrin::CompletoEspacios(almacenada, 100);
    const QString codigo = sentido == Sentido::HaciaOtros ? e.codigoOtro : e.codigoPropio.trimmed();
    f.replace(0, 10, enAncho(codigo, 10));
    f.replace(10, 20, enAncho(e.descripcion, 20));
    return f;
}

Equivalencia LeoFila(Sentido sentido, const QString &clave, const QString &funcion)
{
    const QString f = RutinasPemrin::CompletoEspacios(funcion, 100);
    const QString deClave = clave.mid(kLargoPrefijo).trimmed();
    const QString deFuncion = f.left(10).trimmed();
    Equivalencia e;
    e.codigoPropio = sentido == Sentido::HaciaOtros ? deClave : deFuncion;
    e.codigoOtro = sentido == Sentido::HaciaOtros ? deFuncion : deClave;
    e.descripcion = f.mid(10, 20).trimmed();
    return e;
}

QString LineaLista(const QString &clave, const QString &funcion)
{
    const QString f = RutinasPemrin::CompletoEspacios(funcion, 100);
    return Dialecto::SinBlancosFinales(QLatin1Char(' ') + enAncho(clave.mid(kLargoPrefijo), 8) +
                                       enAncho(f.left(6), 8) + f.mid(10));
}

QList<Fila> Filas(Sentido sentido)
{
    QList<Fila> filas;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), Prefijo(sentido));
    for (; !rst.Eof(); rst.MoveNext())
        filas.append({rst.Texto(QStringLiteral("CLAVE")), rst.Texto(QStringLiteral("FUNCION"))});
    return filas;
}

bool Grabo(Sentido sentido, const Equivalencia &e)
{
    const QString clave = Clave(sentido, e);
    const QString almacenada = RutinasPemrin::LeoFuncionTablas(clave);
    RutinasGenerales::LimpioParametros();
    RutinasGenerales::ParametrosTexto[1] =
        (sentido == Sentido::HaciaOtros ? e.codigoOtro : e.codigoPropio).trimmed();
    RutinasGenerales::ParametrosTexto[2] = e.descripcion;
    return RutinasDorsel::GraboTablas(almacenada.isEmpty() ? QStringLiteral("I")
                                                           : QStringLiteral("U"),
                                      clave, ArmoFuncion(sentido, e, almacenada));
}

bool Elimino(const QString &clave)
{
    RutinasGenerales::LimpioParametros();
    return RutinasDorsel::GraboTablas(QStringLiteral("D"), clave, {});
}

} // namespace CodigosOtrosSistemas
