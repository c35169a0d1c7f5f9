/*
 * Keeps a sale condition in seven table rows: a main one under "SI081" and six under "SI161" that
 * hold the instalments. Loading gathers the seven texts and decodes them into one Condicion;
 * saving checks that the percentages add up to 100, composes every text in memory and only then
 * writes them together. The composing and decoding routines mirror each other position by
 * position, so a change to one needs the same change in the other. The automatic load and the
 * check before saving rest on the same rounded remainder.
 */
#include "CondicionesVenta.h"

#include "Dialogos.h"
#include "FuncionTablas.h"
#include "GrabacionFilas.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasFilas.h"

namespace CondicionesVenta {

namespace {

using namespace FuncionTablas;

// Each instalment takes 9 characters, 3 for the days and 6 for the percentage, and seven of them
// fill the first 63 positions of a row.
constexpr int kPorFila = 7;
constexpr int kAnchoSlot = 9;

double dosDecimales(double valor)
{
    return RutinasGenerales::RedondeoDecimales(valor, 2);
}

// Sets `error` only when the value does not fit its width; callers stop at the first failure, so
// the message names the first field that failed.
bool numero(QString &f, int posicion, int ancho, double valor, const QString &campo, QString &error)
{
    if (EscriboNumero(f, posicion, ancho, valor))
        return true;
    error = QStringLiteral("El valor %1 de \"%2\" no cabe en los %3 caracteres de su campo.")
                .arg(TextoStr(valor).trimmed(), campo)
                .arg(ancho);
    return false;
}

const char *kNombresAlternativos[] = {"Pago Alternativo 1", "Pago Alternativo 2",
                                      "Pago Alternativo 3"};

} // namespace

// What is left to reach 100, negative when the sum exceeds it. Rounding after every addition keeps
// binary residue out, which lets Grabo compare the result with exactly 0.
double UltimoPorcentaje(const std::array<Cuota, kCuotas> &cuotas)
{
    double suma = 0;
    for (const Cuota &c : cuotas)
        suma = dosDecimales(suma + c.porcentaje);
    return dosDecimales(100 - suma);
}

std::optional<std::array<Cuota, kCuotas>> CargaAutomatica(int cantidad, QString &error)
{
    if (cantidad < 1 || cantidad > kCuotas) {
        error = QStringLiteral("La cantidad de cuotas debe estar entre 1 y 36.");
        return std::nullopt;
    }
    // Thirty days apart, the last instalment's days must still fit their three characters.
    if (30 * cantidad > 999) {
        error = QStringLiteral("La cuota %1 vencería a los %2 días, que no caben en los 3 "
                               "caracteres de los días: cargue hasta 33 cuotas.")
                    .arg(cantidad)
                    .arg(30 * cantidad);
        return std::nullopt;
    }
    std::array<Cuota, kCuotas> cuotas{};
    // All but the last instalment get the rounded share. For 3 they are 30 and 60 days at 33.33
    // each; for 1 the loop does not run.
    for (int i = 1; i < cantidad; ++i)
        cuotas[i - 1] = {30 * i, dosDecimales(100.0 / cantidad)};
    // The last one takes the remainder so that the total is exactly 100: 100 - 66.66 = 33.34 at 90
    // days for 3 instalments. It must be computed after the loop, while its own percentage is
    // still unset.
    cuotas[cantidad - 1] = {30 * cantidad, UltimoPorcentaje(cuotas)};
    return cuotas;
}

// The position in the array is the row number that the other routines use as `r`, so the order
// must not change. For code "01" the keys are "SI16101", then "SI161011" to "SI161015".
std::array<QString, 6> ClavesCuotas(const QString &codigo)
{
    const QString base = QStringLiteral("SI161") + codigo;
    return {base,
            base + QLatin1Char('1'),
            base + QLatin1Char('2'),
            base + QLatin1Char('3'),
            base + QLatin1Char('4'),
            base + QLatin1Char('5')};
}

// Writes nothing to the table: it returns all seven texts, or none as soon as one number does not
// fit, so a condition is never handed over half composed.
std::optional<Filas> ArmoFilas(const Condicion &c, const QString &almacenada,
                               const std::array<QString, 6> &cuotasAlmacenadas, QString &error)
{
    Filas filas;
    QString f = Completo(almacenada);
    const bool documentada = c.documentacion != QLatin1String(" ");
    EscriboTexto(f, 1, 30, c.descripcion);
    EscriboCasilla(f, 31, c.saldoCero);
    EscriboCasilla(f, 32, c.formaPago);
    EscriboTexto(f, 33, 1, c.documentacion);
    // Always two digits, "06" for 6, and "00" when the condition is not documented, whatever count
    // the record carries.
    EscriboTexto(
        f, 34, 2,
        QStringLiteral("%1").arg(documentada ? c.cuotasDocumentadas : 0, 2, 10, QLatin1Char('0')));
    EscriboCasilla(f, 36, c.noControlaCredito);
    EscriboCasilla(f, 37, c.vencimientoBase);
    EscriboTexto(f, 38, 1, c.tipo);
    EscriboCasilla(f, 39, c.contadoRetencionIva);
    if (!numero(f, 40, 5, c.recargo, QStringLiteral("Recargo o Descuento Global"), error))
        return std::nullopt;
    // Each alternative takes 8 positions, days and then discount: 46-48 and 49-53, 54-56 and
    // 57-61, 62-64 and 65-69.
    for (int a = 0; a < 3; ++a) {
        const QString nombre = QString::fromLatin1(kNombresAlternativos[a]);
        if (!numero(f, 46 + 8 * a, 3, c.alternativos[a].dias, nombre + QStringLiteral(": Días"),
                    error) ||
            !numero(f, 49 + 8 * a, 5, c.alternativos[a].descuento,
                    nombre + QStringLiteral(": Descuento"), error))
            return std::nullopt;
    }
    filas.principal = f;
    for (int r = 0; r < 6; ++r) {
        QString cuotas = Completo(cuotasAlmacenadas[r]);
        // The second condition stops the sixth row early: with 36 instalments, five rows hold 35
        // and the last holds one. Instalment 10 is r = 1, k = 2, with its days at 19-21 and its
        // percentage at 22-27.
        for (int k = 0; k < kPorFila && kPorFila * r + k < kCuotas; ++k) {
            const Cuota &cuota = c.cuotas[kPorFila * r + k];
            const int posicion = kAnchoSlot * k + 1;
            const QString nombre = QStringLiteral("Cuota %1").arg(kPorFila * r + k + 1);
            // Blank days and 0 days are different values: no days are stored as blanks, and
            // LeoFilas turns blanks back into no value.
            if (cuota.dias) {
                if (!numero(cuotas, posicion, 3, *cuota.dias, nombre + QStringLiteral(": Días"),
                            error))
                    return std::nullopt;
            } else {
                EscriboTexto(cuotas, posicion, 3, {});
            }
            if (!numero(cuotas, posicion + 3, 6, cuota.porcentaje,
                        nombre + QStringLiteral(": Porcentaje"), error))
                return std::nullopt;
        }
        filas.cuotas[r] = cuotas;
    }
    return filas;
}

Condicion LeoFilas(const QString &codigo, const QString &principal,
                   const std::array<QString, 6> &cuotas)
{
    Condicion c;
    const QString f = Completo(principal);
    c.codigo = codigo;
    c.descripcion = FuncionTablas::Leo(f, 1, 30).trimmed();
    c.saldoCero = LeoCasilla(f, 31);
    c.formaPago = LeoCasilla(f, 32);
    const QString documentacion = FuncionTablas::Leo(f, 33, 1);
    // A letter outside the known ones reads as the blank option, here and for the type below, so
    // saving the condition again replaces it with a blank.
    c.documentacion = documentacion == QLatin1String("C") || documentacion == QLatin1String("D")
                          ? documentacion
                          : QStringLiteral(" ");
    // Two digits can hold up to 99, so the count is held within the number of instalments a
    // condition has.
    c.cuotasDocumentadas = std::clamp(int(LeoNumero(f, 34, 2)), 0, kCuotas);
    c.noControlaCredito = LeoCasilla(f, 36);
    c.vencimientoBase = LeoCasilla(f, 37);
    const QString tipo = FuncionTablas::Leo(f, 38, 1);
    c.tipo = tipo == QLatin1String("V") || tipo == QLatin1String("C") ? tipo : QStringLiteral(" ");
    c.contadoRetencionIva = LeoCasilla(f, 39);
    c.recargo = LeoNumero(f, 40, 5);
    for (int a = 0; a < 3; ++a)
        c.alternativos[a] = {int(LeoNumero(f, 46 + 8 * a, 3)), LeoNumero(f, 49 + 8 * a, 5)};
    for (int r = 0; r < 6; ++r) {
        const QString fila = Completo(cuotas[r]);
        for (int k = 0; k < kPorFila && kPorFila * r + k < kCuotas; ++k) {
            Cuota &cuota = c.cuotas[kPorFila * r + k];
            const int posicion = kAnchoSlot * k + 1;
            if (!FuncionTablas::Leo(fila, posicion, 3).trimmed().isEmpty())
                cuota.dias = int(LeoNumero(fila, posicion, 3));
            cuota.porcentaje = LeoNumero(fila, posicion + 3, 6);
        }
    }
    return c;
}

// Returns false and leaves `c` untouched when the main row is missing; the instalment rows alone
// do not make a condition.
bool Leo(const QString &codigo, Condicion &c, GrabacionFilas::Leidas *leidas)
{
    const QString clave = QStringLiteral("SI081") + codigo;
    const QString principal = RutinasPemrin::LeoFuncionTablas(clave);
    std::array<QString, 6> cuotas;
    const std::array<QString, 6> claves = ClavesCuotas(codigo);
    for (int r = 0; r < 6; ++r)
        cuotas[r] = RutinasPemrin::LeoFuncionTablas(claves[r]);
    // Filled before the test for a missing main row, so a code that does not exist yet also leaves
    // a record of what was read, including instalment rows stored without their main one.
    if (leidas != nullptr) {
        *leidas = {{clave, principal}};
        for (int r = 0; r < 6; ++r)
            leidas->insert(claves[r], cuotas[r]);
    }
    if (principal.isEmpty())
        return false;
    c = LeoFilas(codigo, principal, cuotas);
    return true;
}

bool Grabo(const Condicion &c, const QString &titulo, const GrabacionFilas::Leidas *leidas,
           bool *releer)
{
    if (c.codigo.trimmed().isEmpty())
        return false;
    // Instalments that are all at zero leave 100 and are refused too, so a condition needs at
    // least one percentage.
    if (UltimoPorcentaje(c.cuotas) != 0) {
        Dialogos::MsgBox(QStringLiteral("La suma de los porcentajes de las cuotas no es 100%."),
                         Dialogos::Icono::Informacion, titulo);
        return false;
    }
    const QString clave = QStringLiteral("SI081") + c.codigo;
    const std::array<QString, 6> claves = ClavesCuotas(c.codigo);
    // A row of the condition that the window did not read counts as read missing.
    GrabacionFilas::Leidas vistas;
    // Besides returning the text to compose over, it notes that text in `vistas`. It has to run
    // for all seven keys before the write, because `vistas` is what the stored rows are compared
    // with.
    const auto base = [leidas, &vistas](const QString &k) {
        if (leidas == nullptr)
            return RutinasPemrin::LeoFuncionTablas(k);
        return vistas.insert(k, leidas->value(k)).value();
    };
    const QString almacenada = base(clave);
    std::array<QString, 6> cuotasAlmacenadas;
    for (int r = 0; r < 6; ++r)
        cuotasAlmacenadas[r] = base(claves[r]);
    QString error;
    const std::optional<Filas> filas = ArmoFilas(c, almacenada, cuotasAlmacenadas, error);
    if (!filas) {
        Dialogos::MsgBox(error, Dialogos::Icono::Exclamacion, titulo);
        return false;
    }
    using GrabacionFilas::OperacionPara;
    // The copies beside the row are cut from the composed text, so they match what is stored.
    // `mid` counts from 0: p.mid(30, 1) is position 31, and p.mid(33, 2) is the documented count
    // at 34-35.
    const QString p = filas->principal;
    QList<GrabacionFilas::Fila> escritura{
        {OperacionPara(almacenada),
         clave,
         p,
         {c.descripcion, p.mid(30, 1), p.mid(31, 1), c.documentacion, p.mid(33, 2), p.mid(35, 1),
          c.tipo},
         {double(c.alternativos[0].dias), double(c.alternativos[1].dias),
          double(c.alternativos[2].dias), c.alternativos[0].descuento, c.alternativos[1].descuento,
          c.alternativos[2].descuento}}};
    // Insert or update is chosen row by row, since an instalment row may be missing while the main
    // one exists.
    for (int r = 0; r < 6; ++r)
        escritura.append({OperacionPara(cuotasAlmacenadas[r]), claves[r], filas->cuotas[r]});
    return GrabacionFilas::Grabo(escritura, titulo,
                                 QStringLiteral("No se grabó la condición ") + c.codigo.trimmed() +
                                     QStringLiteral(": ninguna de sus filas quedó escrita."),
                                 leidas != nullptr ? &vistas : nullptr,
                                 QStringLiteral("la Condición de Venta ") + c.codigo.trimmed(),
                                 releer);
}

// The seven deletions go in one call, and the failure message counts on them being undone
// together. No rows read earlier are passed, so the delete does not depend on what a window
// showed.
bool Elimino(const QString &codigo, const QString &titulo)
{
    if (codigo.trimmed().isEmpty())
        return false;
    QList<GrabacionFilas::Fila> borrado{
        {QStringLiteral("D"), QStringLiteral("SI081") + codigo, {}}};
    for (const QString &clave : ClavesCuotas(codigo))
        borrado.append({QStringLiteral("D"), clave, {}});
    return GrabacionFilas::Grabo(borrado, titulo,
                                 QStringLiteral("No se eliminó la condición ") + codigo.trimmed() +
                                     QStringLiteral(": todas sus filas se conservan."));
}

} // namespace CondicionesVenta
