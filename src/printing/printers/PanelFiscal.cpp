/*
 * Answers what each fiscal printer brand and model offers, from fixed lists, and runs short
 * command sequences on a printer. Registro builds the record that names the printer, and the
 * caller passes that same record by reference to Pruebo, CambioCopias, CargoLogo or BorroLogo.
 * Each of these sends "S" first, does its own work only if that succeeded, and sends "P" last even
 * after a failed command. The result of "P" is not looked at.
 */
#include "PanelFiscal.h"

#include "ComandosFiscales.h"
#include "RegistroListado.h"

#include <QFile>
#include <QTextStream>

namespace PanelFiscal {

namespace {

// The match is exact and case-sensitive, so callers trim the model first.
bool en(const QString &v, std::initializer_list<const char *> lista)
{
    for (const char *x : lista)
        if (v == QLatin1String(x))
            return true;
    return false;
}

QStringList lista(std::initializer_list<const char *> l)
{
    QStringList s;
    for (const char *x : l)
        s << QLatin1String(x);
    return s;
}

} // namespace

QStringList Marcas()
{
    return lista({"HASAR", "EPSON", "NCR", "OLIVETTI"});
}

// An unlisted brand, or one in other case such as "Hasar", gives an empty list.
QStringList Modelos(const QString &marca)
{
    const QString m = marca.trimmed();
    if (m == QLatin1String("HASAR"))
        return lista({"SMH/P-614F", "SMH/P-615F", "SMH/P-PR4F", "SMH/P-930F", "SMH/P-951F",
                      "SMH/P-320F", "SMH/P-330F", "SMH/PJ-20F", "SMH/PL-8F", "SMH/P-715F"});
    if (m == QLatin1String("EPSON"))
        return lista({"LX-300F+", "LX-300F", "TM-300A/F", "TM-300AF+", "TM-U950F", "TM-T285F",
                      "TM-2000AF", "TM-2000AF+", "TM-U220AF"});
    if (m == QLatin1String("NCR"))
        return lista({"2008"});
    if (m == QLatin1String("OLIVETTI"))
        return lista({"320F"});
    return {};
}

bool ConLogo(const QString &modelo)
{
    return en(modelo.trimmed(),
              {"SMH/P-320F", "SMH/PJ-20F", "SMH/PL-8F", "SMH/P-330F", "320F", "2008"});
}

bool ConRecuadro(const QString &modelo)
{
    return ConLogo(modelo) || en(modelo.trimmed(), {"LX-300F", "LX-300F+"});
}

QString CpiPorDefecto(const QString &modelo)
{
    return en(modelo.trimmed(), {"LX-300F", "LX-300F+"}) ? QStringLiteral("12")
                                                         : QStringLiteral("17");
}

RegistroListado Registro(const QString &marca, const QString &modelo, const QString &puerto,
                         const QString &comprobante)
{
    RegistroListado r;
    r.ManejadorFiscal = -1;
    r.Marca = marca.trimmed().left(15);
    r.Modelo = modelo.trimmed().left(15);
    r.Puerto = puerto.trimmed();
    // The length is checked first because at(3) needs a fourth character; a shorter port leaves a
    // null QChar, which gives 0.
    const QChar cuarto = r.Puerto.size() > 3 ? r.Puerto.at(3) : QChar();
    // "COM3" gives 3 and "COM" gives 0. isDigit also accepts digits of other scripts, so the limit
    // of 128 keeps the subtraction within 0 to 9.
    r.PuertoCOM = cuarto.isDigit() && cuarto.unicode() < 128 ? cuarto.unicode() - '0' : 0;
    r.ComprobanteFiscal = comprobante;
    return r;
}

bool Pruebo(RegistroListado &r)
{
    const bool bien = ComandosFiscales::Ejecuto(QStringLiteral("S"), {}, r);
    ComandosFiscales::Ejecuto(QStringLiteral("P"), {}, r);
    return bien;
}

bool CambioCopias(RegistroListado &r, int copias)
{
    bool bien = ComandosFiscales::Ejecuto(QStringLiteral("S"), {}, r);
    if (bien)
        bien = ComandosFiscales::Ejecuto(QStringLiteral("M"), QString::number(copias), r);
    ComandosFiscales::Ejecuto(QStringLiteral("P"), {}, r);
    return bien;
}

// The whole file is read before the first command, so a read failure sends nothing to the printer.
// Only file failures fill error; a failed command returns false and leaves it as it was.
bool CargoLogo(RegistroListado &r, const QString &archivo, QString &error)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = f.errorString();
        return false;
    }
    // The logo's lines are the printer's own format: each goes as it was read.
    QStringList lineas;
    {
        QTextStream in(&f);
        // Latin-1 turns each byte into one character, so bytes above 127 are not decoded as UTF-8
        // sequences.
        in.setEncoding(QStringConverter::Latin1);
        while (!in.atEnd())
            lineas << in.readLine();
    }
    // A read error can end the loop just as the end of the file does, and this check keeps a
    // partial logo from being sent.
    if (f.error() != QFileDevice::NoError) {
        error = f.errorString();
        return false;
    }
    bool bien = ComandosFiscales::Ejecuto(QStringLiteral("S"), {}, r);
    for (const QString &linea : lineas) {
        if (!bien)
            break;
        bien = ComandosFiscales::Ejecuto(QStringLiteral("L"), linea, r);
    }
    ComandosFiscales::Ejecuto(QStringLiteral("P"), {}, r);
    return bien;
}

bool BorroLogo(RegistroListado &r)
{
    bool bien = ComandosFiscales::Ejecuto(QStringLiteral("S"), {}, r);
    if (bien)
        bien = ComandosFiscales::Ejecuto(QStringLiteral("B"), {}, r);
    ComandosFiscales::Ejecuto(QStringLiteral("P"), {}, r);
    return bien;
}

} // namespace PanelFiscal
