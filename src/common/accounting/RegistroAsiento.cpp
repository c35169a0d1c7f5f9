/*
 * Converts an accounting entry line to and from the fixed-width records of the entry file. Each
 * layout version is a table of fields that pairs a position and format with a member of the line;
 * the same table drives writing, reading and the published field tables, so a position is changed
 * in one place. Writing turns members into values, places them in a blank text and encodes it as
 * Windows-1252; reading decodes, checks length and version, then fills a new line. In version 3
 * the line number, zero or not, picks the form of the variable part.
 */
#include "RegistroAsiento.h"

#include "CodePage.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "RutinasGeneralesRedondeo.h"

#include <QIODevice>

#include <variant>
#include <vector>

namespace RutinasPemrin {

namespace {

using L = LineaAsiento;
namespace RF = RegistroFijo;

// The field's value: a member of the line, a text computed from the line, or none (a blank or a
// constant field).
using Miembro = std::variant<std::monostate, QString L::*, int L::*, QDate L::*, double L::*,
                             std::optional<double> L::*, QString (*)(const L &)>;

// One field of a layout. Without a member it still takes its place when written, but reading skips
// it, so blanks and constants are not compared with what the record holds.
struct Campo
{
    RF::Campo fijo;
    Miembro miembro;
};

struct Disposicion
{
    // Characters of the record, which are also its bytes, since Windows-1252 uses one byte per
    // character. LeoRegistro relies on this when it compares both sizes with it.
    int largo;
    QString versiones; // version characters read as this version
    // The whole record; in version 3 positions 1-64, then the variable part by form.
    std::vector<Campo> campos;
    // The two forms of version 3 from position 65 to 288: `cabecera` when the line number is 0,
    // `renglon` for any other. Both stay empty in versions 5 and 6, whose fields are all in
    // `campos`.
    std::vector<Campo> cabecera;
    std::vector<Campo> renglon;
};

Campo texto(int posicion, int ancho, QString L::*m)
{
    return {RF::Texto(posicion, ancho), m};
}

// The field has a place but no member, so whatever a record being read holds there is dropped and
// does not survive a rewrite.
Campo blancos(int posicion, int ancho)
{
    return {RF::Texto(posicion, ancho), {}};
}

// The value travels in the fixed description, not in the line, so valorDe has nothing to supply
// for it.
Campo constante(int posicion, const QString &valor)
{
    return {RF::Constante(posicion, valor), {}};
}

Campo numero(int posicion, int ancho, int L::*m)
{
    return {RF::Ceros(posicion, ancho), m};
}

Campo fecha(int posicion, QDate L::*m)
{
    return {RF::Fecha(posicion, 8, QStringLiteral("yyyyMMdd")), m};
}

Campo fechaCorta(int posicion, QDate L::*m)
{
    return {RF::Fecha(posicion, 6, QStringLiteral("yyMMdd")), m};
}

// Amounts: the integer part right-aligned after a "-" when negative, then the decimals, no point.
template <typename M> Campo importe(int posicion, int ancho, M m, int decimales = 2)
{
    // `M` is deduced because an amount may be a plain double or an optional one: an empty optional
    // is written as a field without value, a plain double always as a number.
    return {RF::Centavos(posicion, ancho, decimales, QLatin1Char(' ')), m};
}

// The eight tax amounts follow one another in 16-character fields from the position given.
void agregoImpuestos(std::vector<Campo> &campos, int desde)
{
    // The order here is the order in the record. The eight members must share one type for the
    // list to be deduced. They take 8 x 16 = 128 characters, so the field after them starts at
    // `desde` + 128.
    for (auto m : {&L::NetoGravado, &L::NoGravado, &L::ImpInterno, &L::Iva, &L::IvaNoIns,
                   &L::PrecIva, &L::PercIbtos, &L::RetIva}) {
        campos.push_back(importe(desde, 16, m));
        desde += 16;
    }
}

QString centroConFecha(const L &linea);

// The cost centre goes out twice: plain at 27-32 and mixed with the date at 39-50. Only the first
// is read back, as the second is computed. Both forms of the variable part end at 288: 120 + 169 -
// 1 and 129 + 160 - 1.
Disposicion version3()
{
    return {288,
            QStringLiteral("3"),
            {fechaCorta(1, &L::Fecha),
             texto(7, 6, &L::Asiento),
             numero(13, 4, &L::Renglon),
             texto(17, 10, &L::Cuenta),
             texto(27, 6, &L::CCosto),
             blancos(33, 6),
             {RF::Texto(39, 12), &centroConFecha},
             texto(51, 2, &L::Codigo),
             texto(53, 4, &L::Casa),
             texto(57, 8, &L::Numero)},
            {texto(65, 50, &L::Texto), texto(115, 1, &L::Reversion), texto(116, 1, &L::Repeticion),
             texto(117, 3, &L::CodText), blancos(120, 169)},
            {texto(65, 1, &L::DH), importe(66, 16, &L::ImpLocal), importe(82, 16, &L::ImpExtr),
             texto(98, 30, &L::Concepto), texto(128, 1, &L::Letra), blancos(129, 160)}};
}

Disposicion version5()
{
    Disposicion d{400,
                  QStringLiteral("5"),
                  {constante(1, QStringLiteral("50")), fecha(3, &L::Fecha),
                   texto(11, 6, &L::Asiento), numero(17, 4, &L::Renglon), texto(21, 12, &L::Cuenta),
                   texto(33, 12, &L::CCosto), texto(45, 12, &L::Subdiario),
                   texto(57, 2, &L::Codigo), texto(59, 4, &L::Casa), texto(63, 8, &L::Numero),
                   texto(71, 1, &L::DH), importe(72, 16, &L::ImpLocal),
                   importe(88, 16, &L::ImpExtr), texto(104, 30, &L::Concepto),
                   texto(134, 1, &L::Letra), importe(135, 16, &L::Importe)},
                  {},
                  {}};
    // Positions 151 to 278; the fields inserted next must therefore start at 279. The base list
    // ends at 150, and the last blanks close the record at 400.
    agregoImpuestos(d.campos, 151);
    d.campos.insert(d.campos.end(),
                    {fecha(279, &L::FecEmision), fecha(287, &L::FecAlta), blancos(295, 8),
                     texto(303, 50, &L::Texto), texto(353, 1, &L::Reversion),
                     texto(354, 2, &L::Repeticion), texto(356, 3, &L::CodText),
                     texto(359, 2, &L::CodigoAsiento), texto(361, 4, &L::CasaAsiento),
                     texto(365, 8, &L::NumeroAsiento), fecha(373, &L::FecAltaAsiento),
                     blancos(381, 20)});
    return d;
}

// Adds to version 5 the business area, the rate with 4 decimals, the movement dates and separate
// modification dates. Records that start with "6" or "7" are both read with it, while writing puts
// "60". The line break is part of the 582 characters, at 581-582.
Disposicion version6()
{
    Disposicion d{582,
                  QStringLiteral("67"),
                  {constante(1, QStringLiteral("60")), fecha(3, &L::Fecha),
                   texto(11, 6, &L::Asiento), numero(17, 4, &L::Renglon), texto(21, 12, &L::Cuenta),
                   texto(33, 12, &L::CCosto), texto(45, 12, &L::ANegocio),
                   texto(57, 12, &L::Subdiario), texto(69, 2, &L::Codigo), texto(71, 4, &L::Casa),
                   texto(75, 8, &L::Numero), texto(83, 1, &L::DH), importe(84, 16, &L::ImpLocal),
                   importe(100, 16, &L::ImpExtr), importe(116, 16, &L::Cotizacion, 4),
                   texto(132, 30, &L::Concepto), texto(162, 1, &L::Letra), fecha(163, &L::FechaMov),
                   importe(171, 16, &L::Importe)},
                  {},
                  {}};
    // Positions 187 to 314, so the next field starts at 315.
    agregoImpuestos(d.campos, 187);
    d.campos.insert(d.campos.end(), {fecha(315, &L::FecEmision),
                                     importe(323, 6, &L::TasaIva),
                                     fecha(329, &L::FecModi),
                                     blancos(337, 8),
                                     fecha(345, &L::FecAlta),
                                     blancos(353, 8),
                                     fecha(361, &L::FAjuste),
                                     blancos(369, 42),
                                     texto(411, 50, &L::Texto),
                                     texto(461, 1, &L::Reversion),
                                     texto(462, 2, &L::Repeticion),
                                     texto(464, 3, &L::CodText),
                                     texto(467, 2, &L::CodigoAsiento),
                                     texto(469, 4, &L::CasaAsiento),
                                     texto(473, 8, &L::NumeroAsiento),
                                     texto(481, 2, &L::Origen),
                                     fecha(483, &L::FechaMovAsiento),
                                     texto(491, 1, &L::LetraAsiento),
                                     texto(492, 7, &L::CliProv),
                                     fecha(499, &L::FecAltaAsiento),
                                     blancos(507, 8),
                                     fecha(515, &L::FecModiAsiento),
                                     blancos(523, 58),
                                     constante(581, QStringLiteral("\r\n"))});
    return d;
}

// Maps a version number to its layout: up to 3 gives version 3, 4 and 5 give version 5, anything
// above gives version 6. The layouts are built once, on first use, and the references returned
// stay valid while the program runs.
const Disposicion &disposicion(int version)
{
    static const Disposicion v3 = version3();
    static const Disposicion v5 = version5();
    static const Disposicion v6 = version6();
    if (version <= 3)
        return v3;
    return version <= 5 ? v5 : v6;
}

// Takes the field's value out of the line by the kind of its member. Blanks, constants and empty
// optionals give an empty value; an int is widened to qint64, the integer type the fixed fields
// work with.
RF::Valor valorDe(const Campo &c, const L &linea)
{
    return std::visit(
        [&](auto m) -> RF::Valor {
            using Puntero = decltype(m);
            if constexpr (std::is_same_v<Puntero, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<Puntero, QString (*)(const L &)>) {
                return m(linea);
            } else {
                using Tipo = std::remove_cvref_t<decltype(linea.*m)>;
                const Tipo &valor = linea.*m;
                if constexpr (std::is_same_v<Tipo, int>)
                    return static_cast<qint64>(valor);
                else if constexpr (std::is_same_v<Tipo, std::optional<double>>)
                    return valor ? RF::Valor(*valor) : RF::Valor();
                else
                    return valor;
            }
        },
        c.miembro);
}

// Stops at the first field refused, leaving the earlier ones already written in `registro`.
// Callers therefore pass a working text and use it only after success.
bool escriboCampos(QString &registro, const std::vector<Campo> &campos, const L &linea,
                   QString *motivo)
{
    for (const Campo &c : campos)
        if (!RF::EscriboCampo(registro, c.fijo, valorDe(c, linea), motivo))
            return false;
    return true;
}

// The texts still read under TextosLeidos::DeControl. Numbers, dates and amounts are read in
// either mode, so this list is about text members only.
bool deControl(QString L::*m)
{
    return m == &L::Asiento || m == &L::Cuenta || m == &L::CCosto || m == &L::ANegocio ||
           m == &L::Codigo;
}

// Reads one field into its member; false when its characters cannot be read as its kind. A text
// skipped by `textos` counts as read and leaves the member as it was in the new line.
bool leoCampo(const QString &registro, const Campo &c, L &linea, TextosLeidos textos)
{
    // Seen in place: only a text field is copied out of the record.
    const QStringView vista = QStringView(registro).mid(c.fijo.posicion - 1, c.fijo.ancho);
    // Positions count from 1 and the view from 0, hence the - 1 above. The member's type must
    // agree with the kind of the fixed field: std::get throws if, say, an int member were tied to
    // a field that is not read as an integer.
    return std::visit(
        [&](auto m) {
            using Puntero = decltype(m);
            if constexpr (std::is_same_v<Puntero, std::monostate> ||
                          std::is_same_v<Puntero, QString (*)(const L &)>) {
                return true;
            } else {
                using Tipo = std::remove_cvref_t<decltype(linea.*m)>;
                if constexpr (std::is_same_v<Tipo, QString>)
                    if (textos == TextosLeidos::DeControl && !deControl(m))
                        return true;
                const std::optional<RF::Valor> leido = RF::LeoCampo(c.fijo, vista);
                if (!leido)
                    return false;
                Tipo &valor = linea.*m;
                // An amount read without a value becomes 0 in a plain double but stays empty in an
                // optional one, which keeps "not given" apart from zero.
                if constexpr (std::is_same_v<Tipo, int>)
                    valor = static_cast<int>(std::get<qint64>(*leido));
                else if constexpr (std::is_same_v<Tipo, double>)
                    valor = std::holds_alternative<double>(*leido) ? std::get<double>(*leido) : 0;
                else if constexpr (std::is_same_v<Tipo, std::optional<double>>)
                    valor = std::holds_alternative<double>(*leido)
                                ? std::optional<double>(std::get<double>(*leido))
                                : std::nullopt;
                else
                    valor = std::get<Tipo>(*leido);
                return true;
            }
        },
        c.miembro);
}

bool leoCampos(const QString &registro, const std::vector<Campo> &campos, L &linea, QString *motivo,
               TextosLeidos textos = TextosLeidos::Todos)
{
    for (const Campo &c : campos)
        if (!leoCampo(registro, c, linea, textos)) {
            // The message quotes the field's raw characters; `motivo` may be null when the caller
            // wants only the result.
            if (motivo)
                *motivo = QStringLiteral("El campo de la posición %1 (%2 caracteres) no se "
                                         "puede leer: \"%3\".")
                              .arg(c.fijo.posicion)
                              .arg(c.fijo.ancho)
                              .arg(registro.mid(c.fijo.posicion - 1, c.fijo.ancho));
            return false;
        }
    return true;
}

// Positions 39-50 of version 3: the cost centre split by the company's digit around the entry
// date, so that the accounting program can tell centres apart by period.
QString centroConFecha(const L &linea)
{
    if (linea.CCosto.trimmed().isEmpty())
        return {};
    // The centre is brought to exactly 6 characters and the digit kept within 0 to 6, so the
    // result is always 12 long. With centre "AB1234", digit 2 and 15 March 2024 it gives "AB" +
    // "240315" + "1234". An invalid date leaves six blanks in the middle.
    const QString centro = linea.CCosto.left(6).leftJustified(6, QLatin1Char(' '));
    const int n = std::clamp<int>(DatosGenerales.CCosto, 0, 6);
    const QString dia =
        linea.Fecha.isValid() ? linea.Fecha.toString(QStringLiteral("yyMMdd")) : QString();
    return centro.left(n) + dia.leftJustified(6) + centro.right(6 - n);
}

// Joins the common fields and one variable part into the plain description of a whole record,
// without the members.
RF::Tabla tabla(const Disposicion &d, const std::vector<Campo> &variable)
{
    RF::Tabla t{d.largo, {}};
    for (const std::vector<Campo> *parte : {&d.campos, &variable})
        for (const Campo &c : *parte)
            t.campos.push_back(c.fijo);
    return t;
}

} // namespace

int LargoRegistro(int version)
{
    return disposicion(version).largo;
}

// The rate implied by the two amounts, to 4 decimals: 1000 local over 3 foreign gives 333.3333.
// With either amount at zero there is no rate and it returns 0, which also avoids the division by
// zero.
double CotizacionImplicita(double impLocal, double impExtr)
{
    if (impLocal == 0 || impExtr == 0)
        return 0;
    return RutinasGenerales::RedondeoDecimales(impLocal / impExtr, 4);
}

// Fills only the variable part of a version 3 record, from position 65; positions 1-64 stay as
// `registro` brings them. The text is first padded or cut to 288 characters. A line number that is
// blank or not numeric counts as 0 and takes the header form. On failure `registro` is left
// untouched.
bool ArmoRegistroAsiento(const QString &renglon, RegistroAsientoV3 &registro,
                         const RenglonAsiento &lineas, const CabeceraAsiento &cabecera)
{
    const Disposicion &d = disposicion(3);
    L linea;
    linea.Texto = cabecera.Texto;
    linea.Reversion = cabecera.Reversion;
    linea.Repeticion = cabecera.Repeticion;
    linea.CodText = cabecera.CodText;
    linea.DH = lineas.DH;
    linea.ImpLocal = lineas.ImpLocal;
    linea.ImpExtr = lineas.ImpExtr;
    linea.Concepto = lineas.Concepto;
    linea.Letra = lineas.Letra;
    QString texto = registro.Texto.leftJustified(d.largo, QLatin1Char(' '), true);
    if (!escriboCampos(texto, renglon.trimmed().toInt() == 0 ? d.cabecera : d.renglon, linea,
                       nullptr))
        return false;
    registro.Texto = texto;
    return true;
}

// Builds a whole record from blanks, so positions no field covers stay blank. Returns nothing,
// with the reason in `motivo`, when a field does not accept its value.
std::optional<QByteArray> ArmoRegistro(int version, const LineaAsiento &linea, QString *motivo)
{
    const Disposicion &d = disposicion(version);
    QString texto(d.largo, QLatin1Char(' '));
    if (!escriboCampos(texto, d.campos, linea, motivo))
        return std::nullopt;
    if (version <= 3 &&
        !escriboCampos(texto, linea.Renglon == 0 ? d.cabecera : d.renglon, linea, motivo))
        return std::nullopt;
    return CodePage::aWindows1252(texto);
}

// Four tables in this order: version 3 header, version 3 line, version 5, version 6. Version 3
// needs two because its positions from 65 on change meaning with the line number.
std::vector<RegistroFijo::Tabla> TablasRegistro()
{
    std::vector<RegistroFijo::Tabla> tablas;
    const Disposicion &v3 = disposicion(3);
    tablas.push_back(tabla(v3, v3.cabecera));
    tablas.push_back(tabla(v3, v3.renglon));
    for (int version : {5, 6})
        tablas.push_back(tabla(disposicion(version), {}));
    return tablas;
}

std::optional<LineaAsiento> LeoRegistro(int version, const QByteArray &registro, QString *motivo,
                                        TextosLeidos textos)
{
    const Disposicion &d = disposicion(version);
    const QString texto = CodePage::desdeWindows1252(registro);
    // Checked before anything else, as the version test reads the first character and the fields
    // are cut by position.
    if (registro.size() != d.largo || texto.size() != d.largo) {
        if (motivo)
            *motivo = QStringLiteral("El registro tiene %1 caracteres en lugar de %2.")
                          .arg(registro.size())
                          .arg(d.largo);
        return std::nullopt;
    }
    // Version 3 records begin with the date and carry no version mark, so only later ones can be
    // checked.
    if (version > 3 && !d.versiones.contains(texto.at(0))) {
        if (motivo)
            *motivo = QStringLiteral("El registro es de la versión \"%1\".").arg(texto.at(0));
        return std::nullopt;
    }
    L linea;
    if (!leoCampos(texto, d.campos, linea, motivo, textos))
        return std::nullopt;
    // The common fields must be read first: the line number at 13-16 decides the form. Being an
    // int, it is read even when `textos` leaves most texts out.
    if (version <= 3 &&
        !leoCampos(texto, linea.Renglon == 0 ? d.cabecera : d.renglon, linea, motivo, textos))
        return std::nullopt;
    if (version > 3 && version <= 5) {
        // Version 5 keeps one record date for the line and one for the entry.
        linea.FecModi = linea.FecAlta;
        linea.FecModiAsiento = linea.FecAltaAsiento;
    }
    return linea;
}

// Appends one record at the device's current position, adding no separator of its own. Any failure
// is shown to the user here, so the caller need only stop on false.
bool GraboRegistroAsiento(QIODevice &archivo, int version, const LineaAsiento &linea)
{
    static const QString titulo = QStringLiteral("Archivo de Asientos");
    QString motivo;
    const std::optional<QByteArray> registro = ArmoRegistro(version, linea, &motivo);
    if (!registro) {
        Dialogos::MsgBox(QStringLiteral("Asiento ") + linea.Asiento + QStringLiteral(", renglón ") +
                             QString::number(linea.Renglon) + QStringLiteral(": ") + motivo,
                         Dialogos::Icono::Critico, titulo);
        return false;
    }
    // write returns the bytes taken, or -1 on error; a partial write is treated as a failure too.
    if (archivo.write(*registro) != registro->size()) {
        Dialogos::MsgBox(QStringLiteral("No se pudo grabar el archivo de asientos: ") +
                             archivo.errorString(),
                         Dialogos::Icono::Critico, titulo);
        return false;
    }
    return true;
}

} // namespace RutinasPemrin
