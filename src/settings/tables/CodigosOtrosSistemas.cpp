#include "CodigosOtrosSistemas.h"

#include "Dialecto.h"
#include "GrabacionFilas.h"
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

bool Grabo(Sentido sentido, const Equivalencia &e, const QString &titulo,
           const GrabacionFilas::Leidas *leidas, bool *releer)
{
    const QString clave = Clave(sentido, e);
    const QString almacenada =
        leidas != nullptr ? leidas->value(clave) : RutinasPemrin::LeoFuncionTablas(clave);
    const GrabacionFilas::Leidas leida{{clave, almacenada}};
    // The texts repeat the code and the description as written, whichever side they came from.
    const auto alfaDe = [](const QString &f) {
        return QStringList{f.left(10).trimmed(), Dialecto::SinBlancosFinales(f.mid(10, 20))};
    };
    return GrabacionFilas::Grabo(
        {{GrabacionFilas::OperacionPara(almacenada),
          clave,
          ArmoFuncion(sentido, e, almacenada),
          {},
          {},
          {{1, 10}, {11, 20}},
          alfaDe}},
        titulo, QStringLiteral("No se grabó \"") + clave + QStringLiteral("\"."),
        leidas != nullptr ? &leida : nullptr,
        QStringLiteral("el código ") + clave.mid(kLargoPrefijo) + QStringLiteral(" de ") + titulo,
        releer);
}

bool Elimino(const QString &clave, const QString &titulo, const GrabacionFilas::Leidas *leidas,
             bool *releer)
{
    const QString sinBlancos = Dialecto::SinBlancosFinales(clave);
    const GrabacionFilas::Leidas leida{
        {sinBlancos, leidas != nullptr ? leidas->value(sinBlancos) : QString()}};
    return GrabacionFilas::Grabo({{QStringLiteral("D"), sinBlancos, {}}}, titulo,
                                 QStringLiteral("No se eliminó \"") + sinBlancos +
                                     QStringLiteral("\"."),
                                 leidas != nullptr ? &leida : nullptr,
                                 QStringLiteral("el código ") + sinBlancos.mid(kLargoPrefijo) +
                                     QStringLiteral(" de ") + titulo,
                                 releer);
}

} // namespace CodigosOtrosSistemas
