/*
 * Builds, reads, saves and deletes two kinds of table rows: statistics codes and sale or purchase
 * operations. A save starts from the stored text, either as the window read it or fresh from the
 * table, lays the fields over it and hands a single row to GrabacionFilas. Both kinds share the
 * helper that picks insert or update. Operation codes also go through one normalising step before
 * they become part of a key, so saving and deleting reach the same row.
 */
#include "CodigosEstadisticas.h"

#include "Dialogos.h"
#include "FuncionTablas.h"
#include "GrabacionFilas.h"
#include "NumerosYParametros.h"
#include "TablasFilas.h"

namespace CodigosEstadisticas {

namespace {

constexpr QLatin1String kPrefijo("SI181");

// An empty stored text stands for a row that is not there, so the save inserts; any other text
// means an update.
QString operacion(const QString &almacenada)
{
    return almacenada.isEmpty() ? QStringLiteral("I") : QStringLiteral("U");
}

QString letra(const QString &f, int posicion)
{
    return FuncionTablas::Leo(f, posicion, 1);
}

} // namespace

// LeoFuncion does not read the two names back, so a caller that loads a code and saves it must
// fill them again: with both empty, the readable part is written as a lone "-".
QString ArmoFuncion(const Estadistica &e, const QString &almacenada)
{
    QString f = FuncionTablas::Completo(almacenada);
    FuncionTablas::EscriboTexto(f, 1, 1, e.tipo);
    FuncionTablas::EscriboTexto(f, 2, 1, e.periodicidad);
    FuncionTablas::EscriboTexto(f, 3, 1, e.estadistica);
    FuncionTablas::EscriboTexto(f, 21, 70,
                                e.nombrePeriodicidad.trimmed() + QLatin1Char('-') +
                                    e.nombreEstadistica.trimmed());
    return f;
}

Estadistica LeoFuncion(const QString &codigo, const QString &funcion)
{
    const QString f = FuncionTablas::Completo(funcion);
    Estadistica e;
    e.codigo = codigo;
    // Any letter but "C" reads as sales, and a blank periodicity or statistic reads as "M" or "A",
    // so an empty text yields the same choices as a new Estadistica.
    e.tipo = letra(f, 1) == QLatin1String("C") ? QStringLiteral("C") : QStringLiteral("V");
    e.periodicidad = letra(f, 2).trimmed().isEmpty() ? QStringLiteral("M") : letra(f, 2);
    e.estadistica = letra(f, 3).trimmed().isEmpty() ? QStringLiteral("A") : letra(f, 3);
    return e;
}

bool Grabo(const Estadistica &e, const QString *leida, const QString &titulo, bool *releer)
{
    if (e.codigo.trimmed().isEmpty())
        return false;
    const QString clave = kPrefijo + e.codigo;
    // With `leida` the text the window showed is both the base of the new row and what the stored
    // row is compared with; without it the row is read now and no comparison is asked for.
    const QString almacenada = leida != nullptr ? *leida : RutinasPemrin::LeoFuncionTablas(clave);
    const GrabacionFilas::Leidas leidas{{clave, almacenada}};
    return GrabacionFilas::Grabo(
        {{operacion(almacenada),
          clave,
          ArmoFuncion(e, almacenada),
          {e.tipo, e.periodicidad, e.estadistica}}},
        titulo, QStringLiteral("No se grabó el código ") + e.codigo.trimmed() + QLatin1Char('.'),
        leida != nullptr ? &leidas : nullptr,
        QStringLiteral("el código de estadística ") + e.codigo.trimmed(), releer);
}

bool Elimino(const QString &codigo, const QString &titulo, OtrasTablas::Lectura *lectura)
{
    if (codigo.trimmed().isEmpty())
        return false;
    return OtrasTablas::Elimino(kPrefijo + codigo, titulo, lectura);
}

QString PrefijoOperacion(bool ventas)
{
    return ventas ? QStringLiteral("SI241") : QStringLiteral("SI251");
}

// "5" and " 5 " both give "05", so they name one row ("SI24105" for sales), while "123" gives
// nothing.
std::optional<QString> CodigoOperacion(const QString &typed)
{
    const QString codigo = typed.trimmed();
    if (codigo.isEmpty() || codigo.size() > 2)
        return std::nullopt;
    return codigo.rightJustified(2, QLatin1Char('0'));
}

QString ArmoFuncionOperacion(const Operacion &o, const QString &almacenada, bool conCfop)
{
    QString f = FuncionTablas::Completo(almacenada);
    FuncionTablas::EscriboTexto(f, 1, 20, o.descripcion);
    if (conCfop)
        FuncionTablas::EscriboTexto(f, 21, 6, o.cfop);
    return f;
}

Operacion LeoOperacion(const QString &codigo, const QString &funcion, bool conCfop)
{
    const QString f = FuncionTablas::Completo(funcion);
    Operacion o;
    o.codigo = codigo;
    o.descripcion = FuncionTablas::Leo(f, 1, 20).trimmed();
    if (conCfop)
        o.cfop = FuncionTablas::Leo(f, 21, 6).trimmed();
    return o;
}

bool GraboOperacion(bool ventas, const Operacion &o, bool conCfop, const QString &titulo,
                    const GrabacionFilas::Leidas *leidas, bool *releer)
{
    // Tested apart because CodigoOperacion returns nothing both for a blank code and for one too
    // long, and only the latter gets a message.
    if (o.codigo.trimmed().isEmpty())
        return false;
    const std::optional<QString> codigo = CodigoOperacion(o.codigo);
    if (!codigo) {
        Dialogos::MsgBox(QStringLiteral("El código de la operación tiene 2 dígitos."),
                         Dialogos::Icono::Exclamacion, titulo);
        return false;
    }
    const QString clave = PrefijoOperacion(ventas) + *codigo;
    // A key absent from the window's rows yields an empty text, so the operation is treated as new
    // and inserted.
    const QString almacenada =
        leidas != nullptr ? leidas->value(clave) : RutinasPemrin::LeoFuncionTablas(clave);
    QStringList alfa{o.descripcion};
    if (conCfop)
        alfa << o.cfop;
    // Narrows the window's whole list to the one row being saved, so changes to other operations
    // do not enter the comparison.
    const GrabacionFilas::Leidas leida{{clave, almacenada}};
    return GrabacionFilas::Grabo(
        {{operacion(almacenada), clave, ArmoFuncionOperacion(o, almacenada, conCfop), alfa}},
        titulo, QStringLiteral("No se grabó la operación ") + *codigo + QLatin1Char('.'),
        leidas != nullptr ? &leida : nullptr, QStringLiteral("la operación ") + *codigo, releer);
}

bool EliminoOperacion(bool ventas, const QString &codigo, const QString &titulo,
                      OtrasTablas::Lectura *lectura)
{
    const std::optional<QString> c = CodigoOperacion(codigo);
    if (!c)
        return false;
    return OtrasTablas::Elimino(PrefijoOperacion(ventas) + *c, titulo, lectura);
}

} // namespace CodigosEstadisticas
