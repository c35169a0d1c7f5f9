#include "RenglonesFondoFijo.h"

#include "DatosGenerales.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasFilas.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace FondoFijo {

namespace {

const QDate kOrigenSerial(1899, 12, 30);
constexpr double kSegundosDia = 86400.0;

} // namespace

Renglones::Renglones() : m_filas(1)
{
}

bool Renglones::Vacia() const
{
    return m_filas.size() == 1 && m_filas.front()[kRng].isEmpty();
}

void Renglones::Vacio()
{
    m_filas.assign(1, Fila{});
}

int Renglones::Agrego()
{
    if (!Vacia())
        m_filas.emplace_back();
    const int fila = Ultima();
    m_filas.back()[kRng] = NumeroRenglon(fila);
    return fila;
}

void Renglones::EliminaRenglon(int fila)
{
    if (fila < 0 || fila > Ultima() || Vacia())
        return;
    if (m_filas.size() == 1) {
        Vacio();
        return;
    }
    m_filas.erase(m_filas.begin() + fila);
    for (int f = fila; f <= Ultima(); ++f)
        m_filas[static_cast<size_t>(f)][kRng] = NumeroRenglon(f);
}

void Renglones::Dimensiono(int filas)
{
    m_filas.assign(static_cast<size_t>(std::max(1, filas)), Fila{});
}

QString NumeroRenglon(int indice)
{
    return QStringLiteral("%1").arg(indice + 1, 4, 10, QLatin1Char('0'));
}

namespace {

// A plain decimal (an optional sign, digits, one mark and digits, fifteen digits at most), as
// the lines' cells hold their amounts, read by hand: its digits as one whole number over a
// power of ten, both exact, divided once give the double nearest the text, as the general
// conversion would, which costs a posting some thirty reads a voucher. Nothing for any other
// text.
std::optional<double> decimalSimple(QStringView t)
{
    qsizetype i = 0;
    const bool negativo = !t.isEmpty() && t[0] == QLatin1Char('-');
    if (!t.isEmpty() && (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')))
        ++i;
    qint64 entero = 0, escala = 1;
    int cifras = 0;
    bool marca = false;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') {
            if (++cifras > 15)
                return std::nullopt;
            entero = entero * 10 + (c - u'0');
            if (marca)
                escala *= 10;
        } else if ((c == u'.' || c == u',') && !marca) {
            marca = true;
        } else {
            return std::nullopt;
        }
    }
    if (cifras == 0)
        return std::nullopt;
    const double v = double(entero) / double(escala);
    return negativo ? -v : v;
}

} // namespace

double Importe(const QString &texto)
{
    const QStringView recortado = QStringView(texto).trimmed();
    if (recortado.isEmpty())
        return 0;
    if (const std::optional<double> v = decimalSimple(recortado))
        return *v;
    QString t = recortado.toString();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

QString TextoImporte(double valor, int decimales)
{
    const double r = RutinasGenerales::RedondeoDecimales(valor, static_cast<qint16>(decimales));
    // A rounded zero keeps no sign.
    return QString::number(r == 0 ? 0.0 : r, 'f', decimales);
}

double RedondeoML(double valor)
{
    return RutinasGenerales::RedondeoDecimales(valor, DatosGenerales.DecimalImporte);
}

double Redondeo2(double valor)
{
    return RutinasGenerales::RedondeoDecimales(valor, 2);
}

QString TextoFecha(const QDate &fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QDate FechaDeTexto(const QString &texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QString SerialDeFecha(const QDateTime &momento)
{
    if (!momento.isValid())
        return {};
    const double dias = static_cast<double>(kOrigenSerial.daysTo(momento.date())) +
                        momento.time().msecsSinceStartOfDay() / 1000.0 / kSegundosDia;
    return QString::number(dias, 'f', 8);
}

QDateTime FechaDeSerial(const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return {};
    // Every local time made costs the system's time-zone lookup, and a new line carries one
    // stamp as its creation and its modification (lines entered within one second share it):
    // the last one made is kept for the same text.
    thread_local QString ultimoTexto;
    thread_local QDateTime ultimoMomento;
    if (texto == ultimoTexto)
        return ultimoMomento;
    const double serial = Importe(texto);
    const double dias = std::floor(serial);
    const auto segundos = static_cast<int>(std::lround((serial - dias) * kSegundosDia));
    // The serial's fraction is the time of day as the clock shows it, so the moment is made at
    // once from its day and that time (a fraction rounded up to a whole day is the next one).
    const int diaSiguiente = segundos / static_cast<int>(kSegundosDia);
    const int delDia = segundos % static_cast<int>(kSegundosDia);
    ultimoMomento = QDateTime(kOrigenSerial.addDays(static_cast<qint64>(dias) + diaSiguiente),
                              QTime::fromMSecsSinceStartOfDay(delDia * 1000));
    ultimoTexto = texto;
    return ultimoMomento;
}

Totales CalculoTotales(const Renglones &renglones)
{
    const auto decimales = DatosGenerales.DecimalImporte;
    double local = 0;
    double extranjero = 0;
    for (int f = 0; f <= renglones.Ultima(); ++f) {
        const Fila &r = renglones[f];
        const double signo = r[kDH] == QLatin1String("D") ? 1 : -1;
        local =
            RutinasGenerales::RedondeoDecimales(local + signo * Importe(r[kImporteML]), decimales);
        extranjero =
            RutinasGenerales::RedondeoDecimales(extranjero + signo * Importe(r[kImporteME]), 2);
    }
    // Minus a zero stays a zero, so that an empty rendering shows no "-0.00".
    return {local == 0 ? 0.0 : -local, extranjero == 0 ? 0.0 : -extranjero};
}

double Tasas::De(const QString &codigo) const
{
    const QString c = codigo.trimmed();
    if (c.size() != 1 || !c[0].isDigit())
        return 0;
    return alicuota[static_cast<size_t>(c[0].digitValue())];
}

QString Tasas::CodigoDe(double porcentaje) const
{
    for (size_t i = 0; i < alicuota.size(); ++i)
        if (definida[i] && RutinasGenerales::RedondeoDecimales(alicuota[i] - porcentaje, 4) == 0)
            return QString::number(i);
    return {};
}

Tasas CargoTasas()
{
    struct Fila
    {
        QString codigo, clave;
        double alicuota;
    };
    std::vector<Fila> filas;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), QStringLiteral("SI021A"));
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
        filas.push_back({funcion.mid(60, 1), rst.Texto(QStringLiteral("CLAVE")),
                         RutinasGenerales::ConviertoNumeroPunto(funcion.mid(25, 7).trimmed())});
    }
    rst.Close();
    std::stable_sort(filas.begin(), filas.end(), [](const Fila &a, const Fila &b) {
        return a.codigo != b.codigo ? a.codigo < b.codigo : a.clave < b.clave;
    });
    Tasas t;
    for (const Fila &f : filas) {
        if (f.codigo.trimmed().isEmpty() || f.codigo == QLatin1String("0") ||
            !f.codigo[0].isDigit())
            continue;
        const auto i = static_cast<size_t>(f.codigo[0].digitValue());
        if (t.definida[i])
            continue;
        t.definida[i] = true;
        t.alicuota[i] = f.alicuota;
        t.entradas << QStringLiteral("%1;%2").arg(f.alicuota, 6, 'f', 2).arg(f.codigo);
    }
    return t;
}

} // namespace FondoFijo
