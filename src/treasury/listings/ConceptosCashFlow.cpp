/*
 * Converts the other concepts between the bytes of a small text file, parsed concepts and the
 * table of texts that the grid edits. Leo takes the lock and hands the bytes to Interpreto, and
 * LlenoTabla then puts the result in the table; Grabo goes the opposite way through Armo. Both
 * ways format amounts with Numero, so the point is the file's mark and the regional mark appears
 * in the table alone.
 */
#include "ConceptosCashFlow.h"

#include "ArchivoCompartido.h"
#include "ArchivoDelimitado.h"
#include "ArregloLineas.h"
#include "CodePage.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "NumerosYParametros.h"
#include "RegistroFijo.h"

#include <QFile>
#include <QLocale>

namespace ConceptosCashFlow {

namespace {

// A file this short holds no concept: what an interrupted old write left.
constexpr qint64 kLargoVacio = 5;

// The amount as the file keeps it, "." before the decimals and no exponent.
QString Numero(double v)
{
    // Ten fixed decimals, then the padding comes off: 1500.5 goes from "1500.5000000000" to
    // "1500.5", and 100 from "100.0000000000" to "100." and then "100". The point ends the loop of
    // zeros, which would otherwise eat those of the whole part.
    QString t = QString::number(v, 'f', 10);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    // A negative amount too small for ten decimals can be trimmed down to "-0", which is written
    // as plain zero.
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

// A line's fields. Files written before fields were quoted hold a comma of the concept as it
// was typed: the last two fields are then the date and the amount, and what stands before them
// is the concept.
std::optional<Concepto> Linea(const QString &linea)
{
    ArchivoDelimitado::Formato formato;
    formato.encabezado = false;
    ArchivoDelimitado::Tabla tabla;
    QString error;
    // The reader takes bytes, so the decoded line goes back to Windows-1252 first. Anything but
    // exactly one row counts as a damaged line.
    if (!ArchivoDelimitado::leo(CodePage::aWindows1252(linea), formato, tabla, error) ||
        tabla.filas.size() != 1)
        return std::nullopt;
    const QList<QVariant> &campos = tabla.filas.front();
    if (campos.size() < 3)
        return std::nullopt;
    QStringList concepto;
    // With "Luz,Gas,date,amount" there are four fields, so the loop takes 0 and 1 and the join
    // restores "Luz,Gas". A properly quoted line has three fields and gives its first one
    // unchanged.
    for (qsizetype i = 0; i + 2 < campos.size(); ++i)
        concepto << campos[i].toString();
    Concepto c;
    c.concepto = concepto.join(QLatin1Char(','));
    c.fecha = campos[campos.size() - 2].toString().trimmed();
    bool numero = false;
    // Trimming drops the blank that Armo puts before amounts that are not negative.
    c.importe = QLocale::c().toDouble(campos.back().toString().trimmed(), &numero);
    // An empty date is accepted, but one that was typed must parse; the test for empty comes first
    // because Fecha gives a null date for both.
    if (!numero || c.concepto.trimmed().isEmpty() || (!c.fecha.isEmpty() && !Fecha(c).isValid()))
        return std::nullopt;
    return c;
}

} // namespace

QString Ruta()
{
    return DirectorioEmpresaActual + QStringLiteral("CASH.DAT");
}

QByteArray Armo(const ArregloLineas &tabla)
{
    QStringList lineas;
    for (int i = 0; i < tabla.Filas(); ++i) {
        // Skipped rows leave no line, so gaps close up: concepts in rows 0 and 3 come back in rows
        // 0 and 1.
        if (tabla.Vacia(i))
            continue;
        const double importe = RutinasGenerales::ConviertoNumero(tabla(i, kImporte));
        lineas << RegistroFijo::CampoComas(tabla(i, kConcepto)) + QLatin1Char(',') +
                      RegistroFijo::CampoComas(tabla(i, kFecha)) + QLatin1Char(',') +
                      (importe < 0 ? QString() : QStringLiteral(" ")) + Numero(importe);
    }
    return CodePage::lineasWindows(lineas);
}

Lectura Interpreto(const QByteArray &contenido)
{
    Lectura l;
    for (const QString &linea : CodePage::lineasDesdeWindows(contenido)) {
        if (linea.trimmed().isEmpty())
            continue;
        // Tested before parsing, so lines past the limit are neither kept nor counted as damaged.
        if (l.conceptos.size() == std::size_t(kFilas))
            break;
        if (const std::optional<Concepto> c = Linea(linea))
            l.conceptos.push_back(*c);
        else
            ++l.danadas;
    }
    return l;
}

Lectura Leo(const QString &ruta, const QString &titulo)
{
    // The lock is held until the function returns, covering the size test, the deletion and the
    // reading as one step.
    const ArchivoCompartido::Cerrojo cerrojo(ruta, titulo);
    QFile f(ruta);
    if (!cerrojo.Tomado() || !f.exists())
        return {};
    if (f.size() <= kLargoVacio) {
        f.remove();
        return {};
    }
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return Interpreto(f.readAll());
}

bool Grabo(const QString &ruta, const ArregloLineas &tabla, const QString &titulo)
{
    const ArchivoCompartido::Cerrojo cerrojo(ruta, titulo);
    if (!cerrojo.Tomado())
        return false;
    if (ArchivoCompartido::Reemplazo(ruta, Armo(tabla)))
        return true;
    Dialogos::MsgBox(QStringLiteral("Error Nº: 75\n\nError de acceso a la ruta o el archivo\n\n"
                                    "Archivo: ") +
                         ruta,
                     Dialogos::Icono::Critico, QStringLiteral("Abrir Archivo"));
    return false;
}

void LlenoTabla(const Lectura &lectura, ArregloLineas &tabla)
{
    tabla.Redimensiono(kFilas, kColumnas);
    // With a comma as the regional mark, 1500.5 is shown as "1500,5", the form that Armo's
    // ConviertoNumero expects when the table is saved.
    const QChar decimal = RutinasGenerales::MarcasRegionales().decimal;
    for (std::size_t i = 0; i < lectura.conceptos.size() && i < std::size_t(kFilas); ++i) {
        const Concepto &c = lectura.conceptos[i];
        tabla(int(i), kConcepto) = c.concepto;
        tabla(int(i), kFecha) = c.fecha;
        tabla(int(i), kImporte) = Numero(c.importe).replace(QLatin1Char('.'), decimal);
    }
}

QDate Fecha(const Concepto &c)
{
    return QDate::fromString(c.fecha, QStringLiteral("dd/MM/yyyy"));
}

} // namespace ConceptosCashFlow
