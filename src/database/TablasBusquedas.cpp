/*
 * Turns fixed-width rows of TABLAS into separate values: a lookup joins a family prefix and a code
 * into a key, fetches FUNCION and cuts it by 1-based column positions. Most lookups go through
 * leo, which sets the shared flag Encontrado, so a caller must test that flag before the next
 * lookup overwrites it. Results go to reference arguments, except that the voucher and value codes
 * fill the globals below. Exchange rates are searched by key range instead of an exact key, and
 * some families continue in a second row whose key ends in an extra "1". DesarmoCopiaComprobante
 * reads nothing and only splits a record it is handed.
 */
#include "TablasBusquedas.h"

#include "Conexiones.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "RutinasBaseDatos.h"
#include "TablasFilas.h"

QString ComprobanteTipo;
int ComprobanteContador = 0;
int ComprobanteCopias = 0;
QString ValorFuncion;
QString ValorLado;
QString ValorClase;
QString ValorNumeracion;
int ValorContador = 0;
QString ValorSentido;

namespace {

using RutinasGenerales::ConviertoNumeroPunto;

// Stands in for a missing record at full width, so fields cut from it come out blank rather than
// short.
const QString kBlancos(100, QLatin1Char(' '));

// Reads the row; the record comes back padded (100 blanks when missing), Encontrado tells.
QString leo(const QString &clave)
{
    const QString f = RutinasPemrin::LeoFuncionTablas(clave);
    Encontrado = !f.isEmpty();
    return Encontrado ? f : kBlancos;
}

// Positions count from 1, as in the record layout, while mid counts from 0: en("ABCDE", 2, 3)
// calls mid(1, 3) and gives "BCD". A field starting past the end comes back empty.
QString en(const QString &f, int posicion, int largo = 1)
{
    return f.mid(posicion - 1, largo);
}

double numero(const QString &f, int posicion, int largo)
{
    return ConviertoNumeroPunto(en(f, posicion, largo));
}

// One character read as a whole number (blank is 0).
int digito(const QString &f, int posicion)
{
    // toInt gives 0 for a letter as well as for a blank, so callers cannot tell those from a real
    // 0.
    return en(f, posicion).trimmed().toInt();
}

// Relies on the Encontrado left by the lookup just made, so no other lookup may run between that
// read and this call.
void aviso(bool mensaje, const char *texto, const char *titulo)
{
    if (mensaje && !Encontrado)
        Dialogos::MsgBox(QString::fromUtf8(texto), Dialogos::Icono::Exclamacion,
                         QString::fromUtf8(titulo));
}

// The common shape: a name of some width at position 1.
void nombreDe(const QString &clave, int ancho, QString &nombre, QString &funcion)
{
    // Cleared before the read so that a missing row leaves an empty name, not the one from the
    // caller's previous lookup.
    nombre.clear();
    funcion = leo(clave);
    if (Encontrado)
        nombre = en(funcion, 1, ancho);
}

// The first row of a rate query, newest first: keys after the first bound up to the second.
bool primeraFila(const QString &desde, const QString &hasta, QString &funcion)
{
    // The lower bound is exclusive and both bounds share a prefix, which keeps the search inside
    // one family. Family header rows carry "0" as fifth character, so they sort below a bound such
    // as "SI371" and are not taken for a rate.
    Recordset rst;
    Encontrado =
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral(
                "SELECT FUNCION FROM TABLAS WHERE CLAVE > ? AND CLAVE <= ? ORDER BY CLAVE DESC"),
            {RutinasBaseDatos::ValorTexto(desde), RutinasBaseDatos::ValorTexto(hasta)},
            Gestion().TipoDeCursor, Gestion().UbicacionCursor, Gestion()) != 0;
    // Only the first row is used; the descending order makes it the highest key not above the
    // second bound.
    funcion = Encontrado
                  ? RutinasPemrin::CompletoEspacios(rst.Texto(QStringLiteral("FUNCION")), 100)
                  : kBlancos;
    return Encontrado;
}

} // namespace

namespace RutinasSarvel {

void LeoProvincia(const QString &codigo, QString &nombre, QString &funcion)
{
    nombreDe(QStringLiteral("SI031") + codigo, 20, nombre, funcion);
}

void LeoPresentacion(const QString &codigo, QString &nombre, double &unidades, bool mensaje,
                     QString &funcion)
{
    // A missing row leaves 1 unit, not 0. A row that exists replaces it with whatever columns
    // 21-28 hold.
    unidades = 1;
    nombreDe(QStringLiteral("SI011") + codigo, 20, nombre, funcion);
    if (Encontrado)
        unidades = numero(funcion, 21, 8);
    aviso(mensaje, "No existe la Presentación", "Presentación");
}

void LeoOrigen(const QString &codigo, QString &nombre, bool mensaje, QString &funcion)
{
    nombreDe(QStringLiteral("SI101") + codigo, 20, nombre, funcion);
    aviso(mensaje, "No existe el origen", "Origenes");
}

void LeoMarca(const QString &codigo, QString &nombre, bool mensaje, QString &funcion)
{
    nombreDe(QStringLiteral("SI401") + codigo, 20, nombre, funcion);
    aviso(mensaje, "No existe la marca", "Marcas");
}

void LeoDeposito(const QString &codigo, QString &nombre, bool mensaje, QString &funcion)
{
    nombreDe(QStringLiteral("SI151") + codigo, 15, nombre, funcion);
    aviso(mensaje, "No existe el depósito", "Depósitos");
}

void LeoCondicion(const QString &codigo, QString &nombre, QString &marca, bool mensaje,
                  QString &funcion)
{
    // "N" survives only when the row is missing; an existing row with a blank column 31 returns
    // that blank.
    marca = QStringLiteral("N");
    nombreDe(QStringLiteral("SI081") + codigo, 30, nombre, funcion);
    if (Encontrado)
        marca = en(funcion, 31);
    aviso(mensaje, "No existe el código", "Condición de Compra");
}

void LeoListaPrecios(const QString &lista, QString &nombre, QString &moneda,
                     QString &incluyeImpuestos, bool mensaje, QString &funcion)
{
    funcion = leo(QStringLiteral("SI201") + lista);
    // Padded or cut to 15 so the default is as wide as the stored name: list "01" gives "Lista 01"
    // and seven blanks.
    nombre = QString(QStringLiteral("Lista ") + lista).leftJustified(15, QLatin1Char(' '), true);
    moneda = QStringLiteral("L");
    incluyeImpuestos = QStringLiteral("N");
    // A list whose row leaves a field blank takes its default for it too.
    if (Encontrado) {
        if (!en(funcion, 1, 15).trimmed().isEmpty())
            nombre = en(funcion, 1, 15);
        if (!en(funcion, 17).trimmed().isEmpty())
            moneda = en(funcion, 17);
        if (!en(funcion, 19).trimmed().isEmpty())
            incluyeImpuestos = en(funcion, 19);
    }
    aviso(mensaje, "No existe la Lista de Precios", "Listas de Precios");
}

void LeoEstadoPedido(const QString &codigo, QString &nombre, QString &marca31, QString &marca32,
                     QString &marca33, QString &marca35, bool mensaje, QString &funcion)
{
    marca31.clear();
    marca32.clear();
    marca33.clear();
    marca35.clear();
    nombreDe(QStringLiteral("SI041") + codigo, 30, nombre, funcion);
    if (Encontrado) {
        marca31 = en(funcion, 31);
        marca32 = en(funcion, 32);
        marca33 = en(funcion, 33);
        marca35 = en(funcion, 35);
    }
    aviso(mensaje, "No existe el Estado", "Estado");
}

void LeoTransporte(const QString &codigo, QString &nombre, QString &domicilio, QString &localidad,
                   QString &postal, bool mensaje, QString &funcion)
{
    // The address fields are emptied first because they stay unset both when the transport is
    // missing and when only its address row is.
    domicilio.clear();
    localidad.clear();
    postal.clear();
    nombreDe(QStringLiteral("SI071") + codigo, 60, nombre, funcion);
    if (Encontrado) {
        // The address row is optional and does not decide whether the transport exists.
        const QString direccion =
            RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI071") + codigo + QLatin1Char('1'));
        // This second row is read without leo, which would turn Encontrado off for a transport
        // that has no address and make aviso report it as nonexistent.
        if (!direccion.isEmpty()) {
            domicilio = en(direccion, 1, 55);
            localidad = en(direccion, 56, 15);
            postal = en(direccion, 71, 8);
        }
    }
    aviso(mensaje, "No existe el transporte", "Transporte");
}

void LeoBanco(const QString &codigo, QString &nombre, QString &cuenta1, QString &cuenta2,
              QString &funcion)
{
    cuenta1.clear();
    cuenta2.clear();
    nombreDe(QStringLiteral("SI351") + codigo, 30, nombre, funcion);
    if (Encontrado) {
        cuenta1 = en(funcion, 32, 12);
        cuenta2 = en(funcion, 50, 12);
    }
}

void LeoRetencionIVA(const QString &codigo, double &valor1, double &valor2, QString &regimen,
                     QString &funcion)
{
    valor1 = 0;
    valor2 = 0;
    // The "000" default holds only for a missing row, as columns 61-63 replace it otherwise, blank
    // or not.
    regimen = QStringLiteral("000");
    funcion = leo(QStringLiteral("SI481") + codigo);
    if (!Encontrado)
        return;
    valor1 = numero(funcion, 1, 15);
    valor2 = numero(funcion, 16, 5);
    regimen = en(funcion, 61, 3);
}

void LeoTasaImpuesto(const QString &codigo, const QString &clase, TasaImpuesto &tasa,
                     QString &funcion)
{
    tasa = TasaImpuesto();
    funcion = leo(QStringLiteral("SI021") + codigo + clase);
    if (!Encontrado)
        return;
    tasa.nombre = en(funcion, 1, 15);
    tasa.tipo = en(funcion, 16, 2);
    tasa.caracter18 = en(funcion, 18);
    tasa.letras = en(funcion, 19, 5);
    // Four 7-column rates start at 26, 33, 40 and 47; for i = 2, 26 + 14 = 40, so columns 40-46
    // are read. They are kept as stored here, whereas LeoImpuesto divides the same columns by 100.
    for (int i = 0; i < 4; ++i)
        tasa.tasas[static_cast<std::size_t>(i)] = numero(funcion, 26 + 7 * i, 7);
    tasa.factor = digito(funcion, 61);
}

void LeoCodigoComprobante(const QString &codigo, QString &funcion)
{
    // When the code is missing the globals keep the values of the last voucher code found, so
    // Encontrado must be checked before they are used.
    funcion = leo(QStringLiteral("SI121") + codigo);
    if (!Encontrado)
        return;
    ComprobanteTipo = en(funcion, 16, 2);
    ComprobanteContador = digito(funcion, 19);
    ComprobanteCopias = digito(funcion, 21);
}

void LeoCodigoValor(const QString &codigo, QString &funcion)
{
    // Does not go through leo, so a missing code hands back an empty funcion instead of 100
    // blanks. The Valor globals then still describe the previous code.
    funcion = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI341") + codigo);
    Encontrado = !funcion.isEmpty();
    if (!Encontrado)
        return;
    ValorFuncion = funcion.left(50);
    ValorLado = en(funcion, 16);
    ValorClase = en(funcion, 18);
    ValorNumeracion = en(funcion, 46, 2);
    ValorContador = static_cast<int>(numero(funcion, 49, 1));
    ValorSentido = QStringLiteral("E");
}

void DescripcionAduana(const QString &codigo, QString &descripcion)
{
    descripcion.clear();
    // Only codes of up to two characters, not counting outer blanks, are looked up; a longer one
    // is returned as its own description. Encontrado is not set here.
    if (codigo.trimmed().size() < 3) {
        QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI061") + codigo);
        // Trailing blanks must go before the emptiness test below, otherwise an all-blank record
        // would count as a description and the code would not be used in its place.
        while (f.endsWith(QLatin1Char(' ')))
            f.chop(1);
        descripcion = f;
    }
    if (descripcion.isEmpty())
        descripcion = codigo;
}

void LeoImpuesto(const QString &codigo, QString &caracter18, NombresImpuesto &nombres,
                 FactoresImpuesto &factores, bool mensaje, QString &funcion)
{
    // I internal taxes, P and C perceptions (one slot), A VAT; anything else the spare slot 0.
    const QChar clase = codigo.isEmpty() ? QChar() : codigo.front();
    // I, P, A and C give 1, 2, 3 and 4, and 4 is then folded into 2 so both perceptions share a
    // slot. An unlisted letter or an empty code gives -1 + 1 = 0.
    const int posicion = QStringLiteral("IPAC").indexOf(clase) + 1;
    const std::size_t slot = posicion == 4 ? 2 : static_cast<std::size_t>(posicion);
    funcion = leo(QStringLiteral("SI021") + codigo);
    if (Encontrado) {
        if (slot == 2)
            caracter18 = en(funcion, 18);
        nombres[slot][0] = en(funcion, 1, 15);
        double factor = digito(funcion, 61);
        // A factor outside 1 to 5, including the 0 of a blank column, becomes 1.
        factores[slot][0] = factor < 1 || factor > 5 ? 1 : factor;
        for (std::size_t i = 1; i <= 5; ++i) {
            nombres[slot][i] = en(funcion, 18 + static_cast<int>(i));
            // Letters take one column each from 19 and rates seven each from 26. For i = 3 the
            // letter is column 21 and the rate columns 40-46, where 21 is stored as 0.21.
            factores[slot][i] = numero(funcion, 19 + 7 * static_cast<int>(i), 7) / 100;
        }
    } else if (slot == 1) {
        // Articles without an internal tax row are taxed by a neutral one.
        nombres[1][0] = QStringLiteral("USO INTERNO");
        factores[1][0] = 1;
        for (std::size_t i = 1; i <= 5; ++i) {
            nombres[1][i] = QStringLiteral("A");
            factores[1][i] = 0;
        }
        // Reported as found so that callers carry on with the neutral row; funcion still holds
        // blanks, and no message is shown even when mensaje is set.
        Encontrado = true;
    } else if (mensaje) {
        Dialogos::MsgBox(QStringLiteral("Código de Impuesto inexistente"),
                         Dialogos::Icono::Informacion, QStringLiteral("Código de Impuesto"));
    }
    // Runs on every path, so the fifth rate is 0 whatever the row says. After a miss outside slot
    // 1, the other elements of the slot keep what the caller had in them.
    factores[slot][5] = 0;
}

// Steps 1 and 2 come from the code's main row and steps 3 to 7 from its continuation row. Only
// letra and regimen get defaults: on a miss, the arrays, minimums and name keep the caller's
// values, so they should be initialised before the call.
void LeoRetencionGanancias(const QString &codigo, std::array<double, 8> &importes,
                           std::array<double, 8> &tasas, double &minimo1, double &minimo2,
                           QString &nombre, QString &letra, QString &regimen, QString &funcion)
{
    letra = QStringLiteral("A");
    regimen = QStringLiteral("000");
    funcion = leo(QStringLiteral("SI491") + codigo);
    if (!Encontrado)
        return;
    // f is a reference to funcion, not a copy, so the first row's fields must all be cut before
    // funcion is reassigned to the second row below.
    const QString &f = funcion;
    nombre = en(f, 1, 15);
    minimo1 = numero(f, 16, 10);
    tasas[1] = numero(f, 26, 5);
    importes[1] = numero(f, 31, 10);
    tasas[2] = numero(f, 41, 5);
    importes[2] = numero(f, 46, 10);
    letra = en(f, 60);
    const QString segunda =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI491") + codigo + QLatin1Char('1'));
    // The caller ends up with the continuation row in funcion, or blanks without one, while
    // Encontrado still speaks for the first row.
    funcion = segunda.isEmpty() ? kBlancos : segunda;
    if (segunda.isEmpty())
        return;
    minimo2 = numero(segunda, 16, 10);
    tasas[3] = numero(segunda, 26, 5);
    importes[3] = numero(segunda, 31, 10);
    tasas[4] = numero(segunda, 41, 5);
    importes[4] = numero(segunda, 46, 10);
    tasas[5] = numero(segunda, 56, 5);
    // Regimen sits between the rate and the amount of step 5, which is why that amount starts at
    // 64 and not at 61. Step 7 has a rate but no amount column.
    regimen = en(segunda, 61, 3);
    importes[5] = numero(segunda, 64, 10);
    tasas[6] = numero(segunda, 74, 5);
    importes[6] = numero(segunda, 79, 10);
    tasas[7] = numero(segunda, 89, 5);
    importes[7] = 0;
}

// Grows the six vectors together, so checking the size of one is enough: fila 3 needs 4 elements.
// It never shrinks them, existing rows keep their values and new numbers start at 0. fila must not
// be negative.
void RetencionesIIBB::aseguro(int fila)
{
    const auto n = static_cast<std::size_t>(fila) + 1;
    if (importes.size() >= n)
        return;
    importes.resize(n);
    tasas.resize(n);
    minimo1.resize(n);
    minimo2.resize(n);
    marca60.resize(n);
    marca62.resize(n);
}

void LeoRetencionIIBB(const QString &codigo, RetencionesIIBB &r, int fila, QString &funcion)
{
    // A missing code returns before aseguro, so row fila may not exist afterwards; test Encontrado
    // before indexing it.
    funcion = leo(QStringLiteral("SI531") + codigo);
    if (!Encontrado)
        return;
    r.aseguro(fila);
    const auto n = static_cast<std::size_t>(fila);
    const QString &f = funcion;
    r.minimo1[n] = numero(f, 16, 10);
    r.tasas[n][1] = numero(f, 26, 5);
    r.importes[n][1] = numero(f, 31, 10);
    r.tasas[n][2] = numero(f, 41, 5);
    r.importes[n][2] = numero(f, 46, 10);
    r.marca60[n] = en(f, 60);
    r.marca62[n] = en(f, 62);
    const QString segunda =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI531") + codigo + QLatin1Char('1'));
    // Without a continuation row, minimo2 and steps 3 to 5 keep what the row already held, which
    // matters when a fila is reused. Here funcion stays on the first row.
    if (segunda.isEmpty())
        return;
    r.minimo2[n] = numero(segunda, 16, 10);
    r.tasas[n][3] = numero(segunda, 26, 5);
    r.importes[n][3] = numero(segunda, 31, 10);
    r.tasas[n][4] = numero(segunda, 41, 5);
    r.importes[n][4] = numero(segunda, 46, 10);
    r.tasas[n][5] = numero(segunda, 56, 5);
    r.importes[n][5] = 0;
}

void BuscoCotizacionFecha(const QString &fecha, double &cotizacion1, double &cotizacion2,
                          QString &funcion)
{
    cotizacion1 = 0;
    cotizacion2 = 0;
    // Finds the latest rate on or before the date: with rows for the 5th and the 8th, asking for
    // the 7th returns the 5th.
    if (primeraFila(QStringLiteral("SI371"), QStringLiteral("SI371") + fecha, funcion)) {
        cotizacion1 = numero(funcion, 1, 10);
        cotizacion2 = numero(funcion, 12, 10);
    }
    // A zero or absent second rate takes the first; BuscoCotizacionMoneda has no such fallback and
    // returns 0.
    if (cotizacion2 == 0)
        cotizacion2 = cotizacion1;
}

double PrimeraCotizacionFecha(const QDate &fecha)
{
    double primera = 0;
    double segunda = 0;
    QString funcion;
    // Year, month and day with leading zeros make text order equal date order, which the key
    // comparison depends on.
    BuscoCotizacionFecha(fecha.toString(QStringLiteral("yyyyMMdd")), primera, segunda, funcion);
    return primera;
}

void BuscoCotizacionMoneda(const QString &moneda, const QString &fecha, double &cotizacion1,
                           double &cotizacion2, QString &funcion)
{
    cotizacion1 = 0;
    cotizacion2 = 0;
    // The currency belongs to both bounds, so a currency without an earlier rate gives 0 instead
    // of borrowing another currency's row.
    const QString prefijo = QStringLiteral("SI841") + moneda;
    if (primeraFila(prefijo, prefijo + fecha, funcion)) {
        cotizacion1 = numero(funcion, 1, 10);
        cotizacion2 = numero(funcion, 12, 10);
    }
}

namespace {

// Where the eight fields of each sub-row go; 0 marks a field that is not read.
const std::array<std::array<int, 8>, 10> kSlots = {{{1, 2, 3, 4, 5, 6, 19, 20},
                                                    {7, 8, 9, 10, 11, 12, 43, 45},
                                                    {13, 14, 15, 16, 17, 18, 41, 0},
                                                    {21, 22, 23, 24, 25, 26, 39, 40},
                                                    {27, 28, 29, 30, 31, 32, 44, 46},
                                                    {33, 34, 35, 36, 37, 38, 42, 0},
                                                    {51, 52, 53, 54, 55, 56, 69, 70},
                                                    {57, 58, 59, 60, 61, 62, 74, 76},
                                                    {63, 64, 65, 66, 67, 68, 72, 0},
                                                    {47, 49, 48, 50, 79, 80, 0, 0}}};
// Start columns of the eight 12-character accounts. The last covers 89-100, the very end of the
// padded record.
const std::array<int, 8> kPosiciones = {1, 13, 25, 37, 49, 61, 76, 89};

bool cargoImputaciones(const QString &codigo, QStringList &cuentas)
{
    bool subfila02 = false;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"),
                                   QStringLiteral("SI581") + codigo);
    for (; !rst.Eof(); rst.MoveNext()) {
        // Characters 9 and 10 of the key are the sub-row, which assumes a three-character codigo
        // after "SI581": for "E01", key "SI581E0102" gives "02". Rows whose suffix is not a number
        // from 00 to 09 are skipped, since it indexes kSlots.
        const QString subfila = rst.Texto(QStringLiteral("CLAVE")).mid(8, 2);
        bool ok = false;
        const int n = subfila.toInt(&ok);
        if (!ok || subfila.size() != 2 || n < 0 || n > 9)
            continue;
        subfila02 = subfila02 || n == 2;
        const QString f =
            RutinasPemrin::CompletoEspacios(rst.Texto(QStringLiteral("FUNCION")), 100);
        for (std::size_t i = 0; i < kPosiciones.size(); ++i)
            if (const int slot = kSlots[static_cast<std::size_t>(n)][i]; slot > 0)
                cuentas[slot] = en(f, kPosiciones[i], 12);
    }
    return subfila02;
}

} // namespace

void LeoImputacionesFondos(const QString &codigo, QStringList &cuentas, bool &conSubfila02)
{
    // Sized to 91 up front because the loads assign by index and do not append.
    cuentas = QStringList(91);
    conSubfila02 = cargoImputaciones(codigo, cuentas);
    // A code without its own sub-row 02 takes what the side's generic code gives.
    if (!codigo.endsWith(QLatin1String("00")) && !conSubfila02)
        conSubfila02 = cargoImputaciones(codigo.left(1) + QStringLiteral("00"), cuentas);
    // Trimming has to come after both loads and before the fallbacks, which recognise a missing
    // account by an empty string. The generic pass replaces each account its rows cover, even
    // those the code's own rows had filled.
    for (QString &c : cuentas)
        c = c.trimmed();
    const auto respaldo = [&](int slot, int otro) {
        if (cuentas[slot].isEmpty())
            cuentas[slot] = cuentas[otro];
    };
    respaldo(19, 3);
    respaldo(20, 3);
    respaldo(41, 13);
    respaldo(42, 33);
}

// The record holds two blocks with the same layout, the one for letter "B" 27 columns after the
// other: header lines at 17 or 44, legend at 27 or 54. Any other letter uses the first block;
// nombre, valorizada and mail are common to both.
CopiaComprobante DesarmoCopiaComprobante(const QString &funcion, const QString &letra)
{
    CopiaComprobante c;
    const auto cifras = [&](int posicion, int largo) {
        return en(funcion, posicion, largo).trimmed().toInt();
    };
    c.nombre = en(funcion, 1, 15);
    c.valorizada = en(funcion, 16);
    c.mail = en(funcion, 71);
    const bool b = letra == QLatin1String("B");
    c.lineasCabecera = cifras(b ? 44 : 17, 2);
    c.lineasItems = cifras(b ? 46 : 19, 2);
    c.lineasPie = cifras(b ? 48 : 21, 2);
    c.copias = cifras(b ? 50 : 23, 1);
    // Yields a complete TABLAS key, not just the one-character format code.
    c.formato = QStringLiteral("SI641") + en(funcion, b ? 51 : 24);
    const QString segunda = en(funcion, b ? 73 : 72);
    // The second printer character lies outside the block, at 72 or 73. If the record ends before
    // it, a blank takes its place so the code keeps its width.
    c.impresora = en(funcion, b ? 52 : 25) + (segunda.isEmpty() ? QStringLiteral(" ") : segunda);
    c.continuo = en(funcion, b ? 53 : 26);
    c.leyenda = en(funcion, b ? 54 : 27, 15);
    return c;
}

} // namespace RutinasSarvel
