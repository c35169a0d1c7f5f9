/*
 * Turns amounts, texts and status words into the forms the fiscal printers exchange, and sorts
 * printer models into groups. The functions are stateless: everything comes from the arguments and
 * fixed tables, so they can be called in any order. Whole numbers go through the decimal
 * formatter, so both share one rounding and one rule for the sign of zero. The group lookup, the
 * text filter and the status texts rest on the brand tests, so a change to those reaches all of
 * them. Comparisons are case-sensitive; brand and model are trimmed first, list entries and tax
 * conditions are compared as given.
 */
#include "FormatosFiscales.h"

#include "RutinasGeneralesRedondeo.h"

#include <QLocale>

#include <cmath>

namespace FISCAL {

QString FormateoImporteFiscal(double valor, int decimales)
{
    // Rounding comes before printing, so toString only lays out settled digits. The sign check
    // then strips the zeros: "-0.00" leaves "." and loses its minus, "-0.01" leaves ".1" and keeps
    // it.
    const double r = RutinasGenerales::RedondeoDecimales(valor, static_cast<qint16>(decimales));
    QString texto = QLocale::c().toString(r, 'f', decimales);
    // A value that rounds to zero keeps no sign.
    if (texto.startsWith(QLatin1Char('-')) &&
        texto.mid(1).remove(QLatin1Char('0')) == QLatin1String(decimales > 0 ? "." : ""))
        texto.remove(0, 1);
    return texto;
}

QString FormateoEnteroFiscal(double valor, double factor)
{
    // A value of 12.5 with factor 100 gives "1250", the decimal point being implied by the factor.
    return FormateoImporteFiscal(valor * factor, 0);
}

QString LimpioTextoFiscal(const QString &texto, const QString &marca, const QString &)
{
    if (!EsMarcaEpson(marca))
        return texto;
    QString limpio = texto;
    // One blank replaces each UTF-16 unit, so the text keeps its length: "Año 1" becomes "A o 1".
    for (QChar &c : limpio)
        if (c.unicode() < 32 || c.unicode() >= 128)
            c = QLatin1Char(' ');
    return limpio;
}

bool EnLista(const QString &valor, std::initializer_list<const char *> lista)
{
    for (const char *x : lista)
        if (valor == QLatin1String(x))
            return true;
    return false;
}

bool EsMarcaBiblioteca(const QString &marca)
{
    const QString m = marca.trimmed();
    return m == QLatin1String("HASAR") || m == QLatin1String("NCR") ||
           m == QLatin1String("OLIVETTI");
}

bool EsMarcaEpson(const QString &marca)
{
    return marca.trimmed() == QLatin1String("EPSON");
}

Grupo GrupoDeModelo(const QString &marca, const QString &modelo)
{
    const QString m = modelo.trimmed();
    // Whole names are compared, since one character can change the group: "TM-2000AF" is E1 and
    // "TM-2000AF+" is E2.
    const auto en = [&m](std::initializer_list<const char *> lista) {
        for (const char *x : lista)
            if (m == QLatin1String(x))
                return true;
        return false;
    };
    if (EsMarcaBiblioteca(marca)) {
        if (en({"SMH/P-614F"}))
            return Grupo::H1;
        if (en({"SMH/P-615F", "SMH/P-PR4F", "SMH/P-930F", "SMH/P-951F"}))
            return Grupo::H2;
        if (en({"SMH/P-715F"}))
            return Grupo::H3;
        if (en({"SMH/PJ-20F", "SMH/P-320F", "320F", "2008", "SMH/PL-8F", "SMH/P-330F"}))
            return Grupo::H4;
    } else if (EsMarcaEpson(marca)) {
        if (en({"TM-300A/F", "TM-2000AF"}))
            return Grupo::E1;
        if (en({"TM-300AF+", "TM-T285F", "TM-2000AF+"}))
            return Grupo::E2;
        if (en({"TM-U950F", "TM-U220AF"}))
            return Grupo::E3;
        if (en({"LX-300F", "LX-300F+"}))
            return Grupo::E4;
    }
    return Grupo::Ninguno;
}

std::array<QString, 16> MensajesEstado(const QString &marca, bool cierre)
{
    const bool epson = EsMarcaEpson(marca);
    std::array<QString, 16> t;
    t[0] = QStringLiteral("Error en chequeo de memoria fiscal");
    t[1] = QStringLiteral("Error en chequeo de la memoria de trabajo");
    t[2] = QStringLiteral("Carga de bateria baja");
    t[3] = QStringLiteral("Comando desconocido");
    t[4] = QStringLiteral("Datos no validos en un campo");
    t[5] = QStringLiteral("Comando inválido para el estado fiscal actual");
    t[6] = QStringLiteral("Desbordamiento de totales");
    t[7] = epson ? QStringLiteral("Memoria fiscal llena")
                 : QStringLiteral("Memoria fiscal llena, bloqueada o dada de baja");
    t[8] = QStringLiteral("Memoria fiscal a punto de llenarse");
    // Bit 11 has two meanings: for EPSON it is reported in both tables, for the other brands only
    // in the closing one, with another text.
    if (epson)
        t[11] = QStringLiteral("Es necesario hacer un cierre de la jornada fiscal");
    if (cierre) {
        t[9] = QStringLiteral("El controlador Fiscal esta Certificado");
        t[10] = QStringLiteral("El controlador Fiscal esta Fiscalizado");
        if (!epson)
            t[11] = QStringLiteral("Error en ingreso de fecha");
        t[12] = QStringLiteral("Documento fiscal abierto");
        t[13] = QStringLiteral("Documento abierto");
        t[14] = epson ? QStringLiteral("Factura o impresion en hoja suelta inicializada")
                      : QStringLiteral("Siempre Cero");
        t[15] = QStringLiteral("OR de bits 0-8 da 1");
    }
    return t;
}

quint16 PalabraEstado(const QString &texto)
{
    quint16 palabra = 0;
    // Each digit shifts the earlier ones left by four bits, so "8020" gives 0x8020, bits 15 and 5.
    // A short text is filled with zeros on the right: "8" gives 0x8000. Lowercase letters count as
    // 0.
    for (int i = 0; i < 4; ++i) {
        const QChar c = i < texto.size() ? texto.at(i) : QChar();
        int digito = 0;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digito = c.unicode() - '0';
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            digito = c.unicode() - 'A' + 10;
        palabra = static_cast<quint16>((palabra << 4) | digito);
    }
    return palabra;
}

QString LetraResponsabilidad(const QString &condicion, bool epson)
{
    struct Par
    {
        const char *codigo;
        const char *biblioteca;
        const char *epson;
    };
    static constexpr Par kTabla[] = {
        {"01", "I", "I"}, {"02", "N", "R"}, {"03", "A", "N"}, {"04", "E", "E"}, {"05", "C", "F"},
        {"06", "M", "M"}, {"07", "T", "U"}, {"12", "V", "C"}, {"13", "S", "T"}, {"14", "W", "V"}};
    for (const Par &p : kTabla)
        if (condicion == QLatin1String(p.codigo))
            return QLatin1String(epson ? p.epson : p.biblioteca);
    // A code outside the table, an empty one included, gets the same letter as "05".
    return epson ? QStringLiteral("F") : QStringLiteral("C");
}

} // namespace FISCAL
