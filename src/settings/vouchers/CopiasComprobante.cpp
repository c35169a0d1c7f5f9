/*
 * Translates between a copy's settings and the fixed-position text of its table row, and saves or
 * deletes that row. ArmoFuncion and LeoFuncion mirror each other: they share the position tables
 * and handle both letter groups with one helper per direction, so a position changed in a table
 * changes writing and reading together. Grabo checks the copy, composes the new text over the row
 * as it was read and hands both to GrabacionFilas; deletion needs just the key. Messages to the
 * user start in Grabo, while the composing functions report through `error`.
 */
#include "CopiasComprobante.h"

#include "Dialogos.h"
#include "FuncionTablas.h"
#include "GrabacionFilas.h"
#include "TablasFilas.h"

#include <QStringList>

namespace CopiasComprobante {

namespace {

using FuncionTablas::EscriboCifras;
using FuncionTablas::EscriboTexto;
using FuncionTablas::Leo;

// Where each half of the row lies: the B half 27 positions further on, its printer's second
// character one position further.
struct Posiciones
{
    int cabeza, items, pie, comprobantes, formato, impresora, continuo, leyenda, ingresar,
        impresora2;
};
// Positions count from 1. The first group fills 17 to 43 and the B group 44 to 70; then come the
// mail switch at 71 and the second printer characters at 72 and 73. The values follow the member
// order of Posiciones.
constexpr Posiciones kOtras{17, 19, 21, 23, 24, 25, 26, 27, 42, 72};
constexpr Posiciones kLetraB{44, 46, 48, 50, 51, 52, 53, 54, 69, 73};

// Stops at the first value that does not fit, which may leave `f` partly written; ArmoFuncion then
// drops it.
bool mitad(QString &f, const Posiciones &p, const Mitad &m, const QString &grupo, QString &error)
{
    const QString impresora = m.impresora.trimmed();
    if (impresora.size() > 2) {
        error = QStringLiteral("La impresora \"%1\" de %2 tiene más de 2 caracteres.")
                    .arg(impresora, grupo);
        return false;
    }
    if (!EscriboCifras(f, p.cabeza, 2, m.lineasCabeza,
                       grupo + QStringLiteral(": Líneas entre Cabeza y 1º item"), error) ||
        !EscriboCifras(f, p.items, 2, m.items, grupo + QStringLiteral(": Cantidad de Items"),
                       error) ||
        !EscriboCifras(f, p.pie, 2, m.lineasPie,
                       grupo + QStringLiteral(": Líneas entre Pie y Cabeza"), error) ||
        !EscriboCifras(f, p.comprobantes, 1, m.comprobantes,
                       grupo + QStringLiteral(": Cantidad de Comprobantes"), error) ||
        !EscriboCifras(f, p.ingresar, 2, m.itemsIngresar,
                       grupo + QStringLiteral(": Items a Ingresar"), error))
        return false;
    EscriboTexto(f, p.formato, 1, m.formato.trimmed());
    // Printer "12" of the first group puts "1" at 25 and "2" at 72; leoMitad joins them again.
    EscriboTexto(f, p.impresora, 1, impresora.left(1));
    EscriboTexto(f, p.impresora2, 1, impresora.mid(1, 1));
    FuncionTablas::EscriboCasilla(f, p.continuo, m.continuo);
    EscriboTexto(f, p.leyenda, 15, m.leyenda);
    return true;
}

// toInt fails on blanks, so an empty field reads as 0, as does a negative one.
int numero(const QString &f, int posicion, int ancho)
{
    bool ok = false;
    const int n = Leo(f, posicion, ancho).trimmed().toInt(&ok);
    return ok && n >= 0 ? n : 0;
}

Mitad leoMitad(const QString &f, const Posiciones &p)
{
    Mitad m;
    m.lineasCabeza = numero(f, p.cabeza, 2);
    m.items = numero(f, p.items, 2);
    m.lineasPie = numero(f, p.pie, 2);
    m.comprobantes = numero(f, p.comprobantes, 1);
    m.formato = Leo(f, p.formato, 1).trimmed();
    m.impresora = Leo(f, p.impresora, 1).trimmed() + Leo(f, p.impresora2, 1).trimmed();
    m.continuo = FuncionTablas::LeoCasilla(f, p.continuo);
    m.leyenda = Leo(f, p.leyenda, 15).trimmed();
    m.itemsIngresar = numero(f, p.ingresar, 2);
    return m;
}

} // namespace

QString Clave(const QString &tipo, const QString &impresion, const QString &secuencia)
{
    // Kind "FC", print code "1" and sequence "2" give "SI141FC12"; a shorter kind is padded so
    // that the last two stay at offsets 7 and 8, where LeoFuncion looks for them.
    return QStringLiteral("SI141") + tipo.leftJustified(2, QLatin1Char(' '), true) +
           impresion.left(1) + secuencia.left(1);
}

bool AdmiteMail(const QString &tipo)
{
    return QStringLiteral("FC ND NC RE RP OC CO PS FO PD").split(QLatin1Char(' ')).contains(tipo);
}

std::optional<QString> ArmoFuncion(const Copia &c, const QString &almacenada, QString &error)
{
    // Starting from the stored text keeps what the row holds beyond position 73.
    QString f = FuncionTablas::Completo(almacenada);
    EscriboTexto(f, 1, 15, c.descripcion);
    FuncionTablas::EscriboCasilla(f, 16, c.valorizado);
    FuncionTablas::EscriboCasilla(f, 71, c.mail);
    if (!mitad(f, kOtras, c.otras, QStringLiteral("Letras A, C, M, E, R, X y Z"), error) ||
        !mitad(f, kLetraB, c.letraB, QStringLiteral("Letra B"), error))
        return std::nullopt;
    return f;
}

Copia LeoFuncion(const QString &clave, const QString &funcion)
{
    const QString f = FuncionTablas::Completo(funcion);
    Copia c;
    c.tipo = clave.mid(5, 2).trimmed();
    c.impresion = clave.mid(7, 1);
    c.secuencia = clave.mid(8, 1);
    c.descripcion = Leo(f, 1, 15).trimmed();
    c.valorizado = FuncionTablas::LeoCasilla(f, 16);
    c.mail = FuncionTablas::LeoCasilla(f, 71);
    c.otras = leoMitad(f, kOtras);
    c.letraB = leoMitad(f, kLetraB);
    return c;
}

bool Grabo(const Copia &c, const QString &titulo, const QString *leida, bool *releer)
{
    if (c.impresion.trimmed().isEmpty() || c.secuencia.trimmed().isEmpty())
        return false;
    // A printer in either group is enough to refuse, and this comes before the row is read or
    // composed.
    if (c.mail &&
        (!c.otras.impresora.trimmed().isEmpty() || !c.letraB.impresora.trimmed().isEmpty())) {
        Dialogos::MsgBox(QStringLiteral("Los argumentos asignados para enviar por mail no pueden "
                                        "ser asignados a impresoras, elimine el contenido de los "
                                        "campos 'Impresora'"),
                         Dialogos::Icono::Informacion, titulo);
        return false;
    }
    const QString clave = Clave(c.tipo, c.impresion, c.secuencia);
    // An empty `*leida` stands for a row the window did not list and is still the base; the
    // database is read here just when no pointer was given.
    const QString almacenada = leida != nullptr ? *leida : RutinasPemrin::LeoFuncionTablas(clave);
    QString error;
    const std::optional<QString> f = ArmoFuncion(c, almacenada, error);
    if (!f) {
        Dialogos::MsgBox(error, Dialogos::Icono::Exclamacion, titulo);
        return false;
    }
    const GrabacionFilas::Leidas leidas{{clave, almacenada}};
    return GrabacionFilas::Grabo({{GrabacionFilas::OperacionPara(almacenada), clave, *f}}, titulo,
                                 QStringLiteral("No se grabó la copia ") + clave.mid(5).trimmed() +
                                     QLatin1Char('.'),
                                 leida != nullptr ? &leidas : nullptr,
                                 QStringLiteral("la copia ") + clave.mid(5).trimmed(), releer);
}

bool Elimino(const QString &tipo, const QString &impresion, const QString &secuencia)
{
    if (impresion.trimmed().isEmpty() || secuencia.trimmed().isEmpty())
        return false;
    return RutinasDorsel::GraboTablas(QStringLiteral("D"), Clave(tipo, impresion, secuencia), {});
}

} // namespace CopiasComprobante
