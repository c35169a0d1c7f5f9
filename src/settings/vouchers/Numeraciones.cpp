/*
 * Builds, checks and stores the rows that hold the eight counters of a voucher numbering. Grabo
 * composes the key with ArmoClave and the text with ArmoFuncion, then passes the row to
 * GrabacionFilas with each counter declared as a separate stretch. The key has fixed widths, kind
 * at offset 5 and branch at 7, and Grabo and PuedoEliminar read it back by those offsets. Creating
 * and deleting rows depend on the same test, whether the program numbers that kind itself.
 */
#include "Numeraciones.h"

#include "DatosGenerales.h"
#include "Dialogos.h"
#include "GrabacionFilas.h"
#include "RutinasDorselNumeracion.h"
#include "TablasFilas.h"

#include <QStringList>

namespace Numeraciones {

namespace {

constexpr QLatin1String kPrefijoNumeraciones("SI091");
constexpr int kCifras = 8;
// The largest number that fits in kCifras digits; the two must change together.
constexpr qint64 kMaximo = 99999999;

bool numeraElPrograma(const QString &tipo)
{
    return QStringList{QStringLiteral("FC"), QStringLiteral("NC"), QStringLiteral("ND")}.contains(
               tipo) &&
           DatosGenerales.VariosPreDefecto.trimmed().toUpper() == QLatin1String("S");
}

void inhabilitada(const QString &titulo)
{
    Dialogos::MsgBox(QStringLiteral("Opción Inhabilitada"), Dialogos::Icono::Critico, titulo);
}

} // namespace

// The list names the exceptions, so a kind not in it takes a letter. "CB" is in it, but ArmoClave
// handles that kind before asking here.
bool LlevaLetra(const QString &tipo)
{
    static const QStringList sinLetra =
        QStringLiteral("CB RC CH PR OP CU CR CG CI CN CS CV PT CL RB RG RI RN RS RV DC BD CF DF DA "
                       "RL RD CD RQ PC "
                       "CO FR OI EE CE")
            .split(QLatin1Char(' '));
    return !sinLetra.contains(tipo);
}

// Kind "FC", branch "3" and letter "A" give "SI091FC0003A"; a kind without a letter, such as "RC",
// gives "SI091RC0003". Branch "12345" is cut to "2345".
QString ArmoClave(const QString &tipo, const QString &sucursal, const QString &letra,
                  const QString &jurisdiccion)
{
    const QString cola = tipo == QLatin1String("CB") ? jurisdiccion.trimmed()
                         : LlevaLetra(tipo)          ? letra.left(1)
                                                     : QString();
    const QString rama = sucursal.trimmed().rightJustified(4, QLatin1Char('0')).right(4);
    QString clave =
        kPrefijoNumeraciones + tipo.leftJustified(2, QLatin1Char(' '), true) + rama + cola;
    while (clave.endsWith(QLatin1Char(' ')))
        clave.chop(1);
    return clave;
}

std::optional<QString> ArmoFuncion(const std::array<qint64, 8> &contadores,
                                   const QString &almacenada)
{
    // The counters fill the first 64 of the 100 characters; what the stored row has after them
    // survives the save.
    QString f = almacenada.leftJustified(100, QLatin1Char(' '), true);
    for (int n = 0; n < 8; ++n) {
        // The sign is dropped: -5 is stored as "00000005".
        const qint64 valor = qAbs(contadores[static_cast<std::size_t>(n)]);
        if (valor > kMaximo)
            return std::nullopt;
        // Counter n starts at offset 8n, so 1523 in the second one puts "00001523" at offsets 8 to
        // 15.
        f.replace(n * kCifras, kCifras,
                  valor == 0 ? QString(kCifras, QLatin1Char(' '))
                             : QString::number(valor).rightJustified(kCifras, QLatin1Char('0')));
    }
    return f;
}

bool Grabo(const QString &tipo, const QString &sucursal, const QString &letra,
           const QString &jurisdiccion, const std::array<qint64, 8> &contadores,
           const QString &titulo, const QString *leida, bool *releer)
{
    const QString clave = ArmoClave(tipo, sucursal, letra, jurisdiccion);
    const QString almacenada = leida != nullptr ? *leida : RutinasPemrin::LeoFuncionTablas(clave);
    const bool nuevo = almacenada.isEmpty();
    // Taken from the key, not from the argument, to get the branch already padded to four digits.
    const QString rama = clave.mid(7, 4);
    // Only a new row is tested; the counters of an existing one can still be changed. The branch
    // lookup comes last, so it runs only when all the other conditions hold.
    if (nuevo && numeraElPrograma(tipo) && DatosGenerales.PAIS.trimmed().isEmpty() &&
        !RutinasDorsel::VerificoSucursalElectronica(rama, letra.left(1))) {
        inhabilitada(titulo);
        return false;
    }
    const std::optional<QString> f = ArmoFuncion(contadores, almacenada);
    if (!f) {
        Dialogos::MsgBox(
            QStringLiteral("El número de un contador no puede tener más de 8 dígitos."),
            Dialogos::Icono::Exclamacion, titulo);
        return false;
    }
    // Each counter is a field of its own: one the window left as shown keeps the numbers
    // another workstation issued meanwhile.
    QList<GrabacionFilas::Tramo> contadoresEnFila;
    // Stretches count from 1, unlike the offsets of QString: they start at 1, 9, 17 and so on up
    // to 57.
    for (int n = 0; n < 8; ++n)
        contadoresEnFila.append({n * kCifras + 1, kCifras});
    // Cuts the eight counters out of whatever FUNCION it is given, so the copies match that text
    // and not the numbers typed in the window.
    const auto copias = [](const QString &funcion) {
        QStringList alfa;
        for (int n = 0; n < 8; ++n)
            alfa << funcion.mid(n * kCifras, kCifras);
        return alfa;
    };
    const GrabacionFilas::Leidas leidas{{clave, almacenada}};
    return GrabacionFilas::Grabo(
        {{GrabacionFilas::OperacionPara(almacenada), clave, *f, {}, {}, contadoresEnFila, copias}},
        titulo,
        QStringLiteral("No se grabó la numeración ") + clave.mid(5).trimmed() + QLatin1Char('.'),
        leida != nullptr ? &leidas : nullptr,
        QStringLiteral("la numeración ") + clave.mid(5).trimmed(), releer);
}

// Shows the message itself, so a caller has only to stop on false. The kind is read from the key.
bool PuedoEliminar(const QString &clave, const QString &titulo)
{
    if (!numeraElPrograma(clave.mid(5, 2)))
        return true;
    inhabilitada(titulo);
    return false;
}

bool Elimino(const QString &clave, const QString &titulo)
{
    if (!PuedoEliminar(clave, titulo))
        return false;
    return RutinasDorsel::GraboTablas(QStringLiteral("D"), clave, {});
}

} // namespace Numeraciones
