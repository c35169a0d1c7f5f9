#include "RegistroAsiento.h"

#include "CodePage.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "RutinasGeneralesRedondeo.h"

#include <QIODevice>
#include <QRegularExpression>

#include <variant>
#include <vector>

namespace RutinasPemrin {

namespace {

using L = LineaAsiento;

enum class Formato {
    Texto,      // left-aligned, blank-padded
    Digitos,    // zero-padded
    FechaLarga, // YYYYMMDD
    FechaCorta, // YYMMDD
    Importe,    // two implied decimals
    Cotizacion, // four implied decimals
    Tasa        // two implied decimals in six characters
};

using Miembro =
    std::variant<QString L::*, int L::*, QDate L::*, double L::*, std::optional<double> L::*>;

struct Campo
{
    int posicion; // 1-based, as the layouts count
    int ancho;
    Formato formato;
    Miembro miembro;
};

struct Disposicion
{
    int largo;
    QString versiones; // version characters read as this version; the first is written
    std::vector<Campo> campos;
    // Version 3 only: the variable part, by form.
    std::vector<Campo> cabecera;
    std::vector<Campo> renglon;
};

constexpr auto F = Formato::Texto;
constexpr auto N = Formato::Digitos;
constexpr auto D8 = Formato::FechaLarga;
constexpr auto D6 = Formato::FechaCorta;
constexpr auto I = Formato::Importe;

// The eight tax amounts follow one another in 16-character fields from the position given.
void agregoImpuestos(std::vector<Campo> &campos, int desde)
{
    for (auto m : {&L::NetoGravado, &L::NoGravado, &L::ImpInterno, &L::Iva, &L::IvaNoIns,
                   &L::PrecIva, &L::PercIbtos, &L::RetIva}) {
        campos.push_back({desde, 16, I, m});
        desde += 16;
    }
}

Disposicion version3()
{
    return {288,
            QStringLiteral("3"),
            {{1, 6, D6, &L::Fecha},
             {7, 6, F, &L::Asiento},
             {13, 4, N, &L::Renglon},
             {17, 10, F, &L::Cuenta},
             {27, 6, F, &L::CCosto},
             {51, 2, F, &L::Codigo},
             {53, 4, F, &L::Casa},
             {57, 8, F, &L::Numero}},
            {{65, 50, F, &L::Texto},
             {115, 1, F, &L::Reversion},
             {116, 1, F, &L::Repeticion},
             {117, 3, F, &L::CodText}},
            {{65, 1, F, &L::DH},
             {66, 16, I, &L::ImpLocal},
             {82, 16, I, &L::ImpExtr},
             {98, 30, F, &L::Concepto},
             {128, 1, F, &L::Letra}}};
}

Disposicion version5()
{
    Disposicion d{400,
                  QStringLiteral("5"),
                  {{3, 8, D8, &L::Fecha},
                   {11, 6, F, &L::Asiento},
                   {17, 4, N, &L::Renglon},
                   {21, 12, F, &L::Cuenta},
                   {33, 12, F, &L::CCosto},
                   {45, 12, F, &L::Subdiario},
                   {57, 2, F, &L::Codigo},
                   {59, 4, F, &L::Casa},
                   {63, 8, F, &L::Numero},
                   {71, 1, F, &L::DH},
                   {72, 16, I, &L::ImpLocal},
                   {88, 16, I, &L::ImpExtr},
                   {104, 30, F, &L::Concepto},
                   {134, 1, F, &L::Letra},
                   {135, 16, I, &L::Importe}},
                  {},
                  {}};
    agregoImpuestos(d.campos, 151);
    d.campos.insert(d.campos.end(), {{279, 8, D8, &L::FecEmision},
                                     {287, 8, D8, &L::FecAlta},
                                     {303, 50, F, &L::Texto},
                                     {353, 1, F, &L::Reversion},
                                     {354, 2, F, &L::Repeticion},
                                     {356, 3, F, &L::CodText},
                                     {359, 2, F, &L::CodigoAsiento},
                                     {361, 4, F, &L::CasaAsiento},
                                     {365, 8, F, &L::NumeroAsiento},
                                     {373, 8, D8, &L::FecAltaAsiento}});
    return d;
}

Disposicion version6()
{
    Disposicion d{582,
                  QStringLiteral("67"),
                  {{3, 8, D8, &L::Fecha},
                   {11, 6, F, &L::Asiento},
                   {17, 4, N, &L::Renglon},
                   {21, 12, F, &L::Cuenta},
                   {33, 12, F, &L::CCosto},
                   {45, 12, F, &L::ANegocio},
                   {57, 12, F, &L::Subdiario},
                   {69, 2, F, &L::Codigo},
                   {71, 4, F, &L::Casa},
                   {75, 8, F, &L::Numero},
                   {83, 1, F, &L::DH},
                   {84, 16, I, &L::ImpLocal},
                   {100, 16, I, &L::ImpExtr},
                   {116, 16, Formato::Cotizacion, &L::Cotizacion},
                   {132, 30, F, &L::Concepto},
                   {162, 1, F, &L::Letra},
                   {163, 8, D8, &L::FechaMov},
                   {171, 16, I, &L::Importe}},
                  {},
                  {}};
    agregoImpuestos(d.campos, 187);
    d.campos.insert(d.campos.end(), {{315, 8, D8, &L::FecEmision},
                                     {323, 6, Formato::Tasa, &L::TasaIva},
                                     {329, 8, D8, &L::FecModi},
                                     {345, 8, D8, &L::FecAlta},
                                     {361, 8, D8, &L::FAjuste},
                                     {411, 50, F, &L::Texto},
                                     {461, 1, F, &L::Reversion},
                                     {462, 2, F, &L::Repeticion},
                                     {464, 3, F, &L::CodText},
                                     {467, 2, F, &L::CodigoAsiento},
                                     {469, 4, F, &L::CasaAsiento},
                                     {473, 8, F, &L::NumeroAsiento},
                                     {481, 2, F, &L::Origen},
                                     {483, 8, D8, &L::FechaMovAsiento},
                                     {491, 1, F, &L::LetraAsiento},
                                     {492, 7, F, &L::CliProv},
                                     {499, 8, D8, &L::FecAltaAsiento},
                                     {515, 8, D8, &L::FecModiAsiento}});
    return d;
}

const Disposicion &disposicion(int version)
{
    static const Disposicion v3 = version3();
    static const Disposicion v5 = version5();
    static const Disposicion v6 = version6();
    if (version <= 3)
        return v3;
    return version <= 5 ? v5 : v6;
}

int decimales(Formato formato)
{
    return formato == Formato::Cotizacion ? 4 : 2;
}

// An amount as the layouts write it: the integer part right-aligned (a "-" before the digits of
// a negative one, at least one digit), then the decimals, without a point. Nothing when the
// integer part does not fit.
std::optional<QString> importe(double valor, int ancho, int decimalesCampo)
{
    const double unidades = std::abs(RutinasGenerales::RedondeoEnUnidades(valor, decimalesCampo));
    const auto escala = static_cast<qint64>(std::pow(10, decimalesCampo));
    if (unidades >= 9e17)
        return std::nullopt;
    const auto entero = static_cast<qint64>(unidades);
    QString parte = QString::number(entero / escala);
    if (valor < 0 && entero != 0)
        parte.prepend(QLatin1Char('-'));
    const int anchoEntero = ancho - decimalesCampo;
    if (parte.size() > anchoEntero)
        return std::nullopt;
    return parte.rightJustified(anchoEntero, QLatin1Char(' ')) +
           QString::number(entero % escala).rightJustified(decimalesCampo, QLatin1Char('0'));
}

QString fecha(const QDate &valor, Formato formato)
{
    if (!valor.isValid())
        return {};
    return valor.toString(formato == Formato::FechaCorta ? QStringLiteral("yyMMdd")
                                                         : QStringLiteral("yyyyMMdd"));
}

// Writes one field into the record; false with the reason when the value does not fit.
bool escriboCampo(QString &registro, const Campo &c, const L &linea, QString *motivo)
{
    QString texto;
    bool cabe = true;
    std::visit(
        [&](auto m) {
            using Tipo = std::remove_cvref_t<decltype(linea.*m)>;
            const Tipo &valor = linea.*m;
            if constexpr (std::is_same_v<Tipo, QString>) {
                texto = valor.left(c.ancho);
            } else if constexpr (std::is_same_v<Tipo, int>) {
                texto = QString::number(valor).rightJustified(c.ancho, QLatin1Char('0'));
                cabe = valor >= 0 && texto.size() == c.ancho;
            } else if constexpr (std::is_same_v<Tipo, QDate>) {
                texto = fecha(valor, c.formato);
            } else {
                const std::optional<double> numero = valor;
                if (!numero)
                    return;
                const std::optional<QString> escrito =
                    importe(*numero, c.ancho, decimales(c.formato));
                cabe = escrito.has_value();
                texto = escrito.value_or(QString());
            }
        },
        c.miembro);
    if (!cabe) {
        if (motivo)
            *motivo = QStringLiteral("El valor del campo de la posición %1 (%2 caracteres) "
                                     "no cabe en el registro del asiento.")
                          .arg(c.posicion)
                          .arg(c.ancho);
        return false;
    }
    registro.replace(c.posicion - 1, c.ancho, texto.leftJustified(c.ancho, QLatin1Char(' ')));
    return true;
}

bool escriboCampos(QString &registro, const std::vector<Campo> &campos, const L &linea,
                   QString *motivo)
{
    for (const Campo &c : campos)
        if (!escriboCampo(registro, c, linea, motivo))
            return false;
    return true;
}

const QRegularExpression &soloDigitos()
{
    static const QRegularExpression re(QStringLiteral("^[0-9]+$"));
    return re;
}

// The number the text's digits write, when it holds only digits, at least one and at most
// fifteen (a double holds them exactly); nothing otherwise, and the callers then read it as
// they always did. A record is read field by field by the hundred thousand: the pattern
// matching and the parsers of Qt cost more than the rest of an import's work.
std::optional<qint64> digitosSimples(QStringView texto)
{
    if (texto.isEmpty() || texto.size() > 15)
        return std::nullopt;
    qint64 n = 0;
    for (const QChar c : texto) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

std::optional<QDate> leoFecha(QStringView vista, Formato formato)
{
    if (vista.trimmed().isEmpty())
        return QDate();
    const QStringView texto = vista;
    const qsizetype largoAnio = formato == Formato::FechaCorta ? 2 : 4;
    if (texto.size() == largoAnio + 4) {
        const auto anio = digitosSimples(QStringView(texto).left(largoAnio));
        const auto mes = digitosSimples(QStringView(texto).mid(largoAnio, 2));
        const auto dia = digitosSimples(QStringView(texto).mid(largoAnio + 2, 2));
        if (anio && mes && dia) {
            const qint64 a = largoAnio == 2 ? *anio + (*anio > 50 ? 1900 : 2000) : *anio;
            const QDate valor(static_cast<int>(a), static_cast<int>(*mes), static_cast<int>(*dia));
            if (!valor.isValid())
                return std::nullopt;
            return valor;
        }
    }
    if (!soloDigitos().match(texto.toString()).hasMatch())
        return std::nullopt;
    QString larga = texto.toString();
    if (formato == Formato::FechaCorta)
        larga.prepend(texto.left(2).toInt() > 50 ? QStringLiteral("19") : QStringLiteral("20"));
    const QDate valor = QDate::fromString(larga, QStringLiteral("yyyyMMdd"));
    if (!valor.isValid())
        return std::nullopt;
    return valor;
}

// Blanks only read as nothing; otherwise blanks, an optional "-" and digits before the decimal
// digits.
std::optional<std::optional<double>> leoImporte(QStringView vista, int decimalesCampo)
{
    if (vista.trimmed().isEmpty())
        return std::optional<double>();
    const QStringView texto = vista;
    if (decimalesCampo > 0 && texto.size() > decimalesCampo) {
        // Blanks, a "-", digits: the integer and its decimals, divided as exact integers (the
        // quotient then is the double nearest the decimal, as the parser gives it).
        QStringView entero(texto);
        entero.chop(decimalesCampo);
        while (!entero.isEmpty() && entero.front() == QLatin1Char(' '))
            entero = entero.mid(1);
        const bool negativo = !entero.isEmpty() && entero.front() == QLatin1Char('-');
        if (negativo)
            entero = entero.mid(1);
        const QStringView decimales = QStringView(texto).right(decimalesCampo);
        const auto parteEntera =
            entero.isEmpty() ? std::optional<qint64>(0) : digitosSimples(entero);
        const auto parteDecimal = digitosSimples(decimales);
        if (parteEntera && parteDecimal && entero.size() + decimales.size() <= 15) {
            qint64 escala = 1;
            for (int i = 0; i < decimalesCampo; ++i)
                escala *= 10;
            const double valor = static_cast<double>(*parteEntera * escala + *parteDecimal) /
                                 static_cast<double>(escala);
            return std::optional<double>(negativo ? -valor : valor);
        }
    }
    static const QRegularExpression entero(QStringLiteral("^ *(-?)([0-9]*)$"));
    const QString completo = texto.toString();
    const QRegularExpressionMatch m = entero.match(completo.left(completo.size() - decimalesCampo));
    const QString parteDecimal = completo.right(decimalesCampo);
    if (!m.hasMatch() || !soloDigitos().match(parteDecimal).hasMatch())
        return std::nullopt;
    const double valor = QString(m.captured(2) + QLatin1Char('.') + parteDecimal).toDouble();
    return std::optional<double>(m.captured(1).isEmpty() ? valor : -valor);
}

bool deControl(QString L::*m)
{
    return m == &L::Asiento || m == &L::Cuenta || m == &L::CCosto || m == &L::ANegocio ||
           m == &L::Codigo;
}

bool leoCampo(const QString &registro, const Campo &c, L &linea, TextosLeidos textos)
{
    // Seen in place: only a text field is copied out of the record.
    const QStringView texto = QStringView(registro).mid(c.posicion - 1, c.ancho);
    bool leido = true;
    std::visit(
        [&](auto m) {
            using Tipo = std::remove_cvref_t<decltype(linea.*m)>;
            Tipo &valor = linea.*m;
            if constexpr (std::is_same_v<Tipo, QString>) {
                if (textos == TextosLeidos::Todos || deControl(m))
                    valor = texto.toString();
            } else if constexpr (std::is_same_v<Tipo, int>) {
                const std::optional<qint64> simple =
                    texto.size() <= 9 ? digitosSimples(texto) : std::nullopt;
                leido = simple || soloDigitos().match(texto.toString()).hasMatch();
                valor = simple ? static_cast<int>(*simple) : texto.toString().toInt();
            } else if constexpr (std::is_same_v<Tipo, QDate>) {
                const std::optional<QDate> leida = leoFecha(texto, c.formato);
                leido = leida.has_value();
                valor = leida.value_or(QDate());
            } else {
                const auto numero = leoImporte(texto, decimales(c.formato));
                leido = numero.has_value();
                if constexpr (std::is_same_v<Tipo, double>)
                    valor = numero ? numero->value_or(0) : 0;
                else
                    valor = numero.value_or(std::nullopt);
            }
        },
        c.miembro);
    return leido;
}

bool leoCampos(const QString &registro, const std::vector<Campo> &campos, L &linea, QString *motivo,
               TextosLeidos textos = TextosLeidos::Todos)
{
    for (const Campo &c : campos)
        if (!leoCampo(registro, c, linea, textos)) {
            if (motivo)
                *motivo = QStringLiteral("El campo de la posición %1 (%2 caracteres) no se "
                                         "puede leer: \"%3\".")
                              .arg(c.posicion)
                              .arg(c.ancho)
                              .arg(registro.mid(c.posicion - 1, c.ancho));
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
    const QString centro = linea.CCosto.left(6).leftJustified(6, QLatin1Char(' '));
    const int n = std::clamp<int>(DatosGenerales.CCosto, 0, 6);
    return centro.left(n) + fecha(linea.Fecha, Formato::FechaCorta).leftJustified(6) +
           centro.right(6 - n);
}

} // namespace

int LargoRegistro(int version)
{
    return disposicion(version).largo;
}

double CotizacionImplicita(double impLocal, double impExtr)
{
    if (impLocal == 0 || impExtr == 0)
        return 0;
    return RutinasGenerales::RedondeoDecimales(impLocal / impExtr, 4);
}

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
    texto.replace(64, d.largo - 64, QString(d.largo - 64, QLatin1Char(' ')));
    if (!escriboCampos(texto, renglon.trimmed().toInt() == 0 ? d.cabecera : d.renglon, linea,
                       nullptr))
        return false;
    registro.Texto = texto;
    return true;
}

std::optional<QByteArray> ArmoRegistro(int version, const LineaAsiento &linea, QString *motivo)
{
    const Disposicion &d = disposicion(version);
    QString texto(d.largo, QLatin1Char(' '));
    if (!escriboCampos(texto, d.campos, linea, motivo))
        return std::nullopt;
    if (version <= 3) {
        texto.replace(38, 12, centroConFecha(linea).leftJustified(12, QLatin1Char(' ')));
        RegistroAsientoV3 registro{texto};
        if (!ArmoRegistroAsiento(
                QString::number(linea.Renglon), registro,
                {linea.DH, linea.ImpLocal, linea.ImpExtr, linea.Concepto, linea.Letra},
                {linea.Texto, linea.Reversion, linea.Repeticion, linea.CodText})) {
            if (motivo)
                *motivo = QStringLiteral("Un importe del renglón no cabe en el registro del "
                                         "asiento.");
            return std::nullopt;
        }
        texto = registro.Texto;
    } else {
        texto.replace(0, 2, d.versiones.left(1) + QLatin1Char('0'));
        if (version > 5)
            texto.replace(d.largo - 2, 2, QStringLiteral("\r\n"));
    }
    return CodePage::aWindows1252(texto);
}

std::optional<LineaAsiento> LeoRegistro(int version, const QByteArray &registro, QString *motivo,
                                        TextosLeidos textos)
{
    const Disposicion &d = disposicion(version);
    const QString texto = CodePage::desdeWindows1252(registro);
    if (registro.size() != d.largo || texto.size() != d.largo) {
        if (motivo)
            *motivo = QStringLiteral("El registro tiene %1 caracteres en lugar de %2.")
                          .arg(registro.size())
                          .arg(d.largo);
        return std::nullopt;
    }
    if (version > 3 && !d.versiones.contains(texto.at(0))) {
        if (motivo)
            *motivo = QStringLiteral("El registro es de la versión \"%1\".").arg(texto.at(0));
        return std::nullopt;
    }
    L linea;
    if (!leoCampos(texto, d.campos, linea, motivo, textos))
        return std::nullopt;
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
    if (archivo.write(*registro) != registro->size()) {
        Dialogos::MsgBox(QStringLiteral("No se pudo grabar el archivo de asientos: ") +
                             archivo.errorString(),
                         Dialogos::Icono::Critico, titulo);
        return false;
    }
    return true;
}

} // namespace RutinasPemrin
