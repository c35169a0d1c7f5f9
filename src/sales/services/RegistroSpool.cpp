/*
 * Writes and reads the fixed-position records of the spool. Llave and Marcador build the parts
 * that a writer joins around the text, and LeoLinea cuts a record at the same positions and takes
 * the markers off, so a change of width or marker must be made on both sides.
 */
#include "RegistroSpool.h"

namespace RegistroSpool {

namespace {

// The sum of the widths Llave writes: 7 + 12 + 2 + 2 + 1 + 4 + 2 + 2.
constexpr int kLargoLlave = 32;

// The font of a marker of "C" or "N" at the start or at the end of the text, taken off it.
QString quitoMarcador(QString &texto, bool alPrincipio)
{
    for (const char *modo : {"C", "N"}) {
        const QString marcador = Marcador(QLatin1String(modo));
        if (alPrincipio ? texto.startsWith(marcador) : texto.endsWith(marcador)) {
            texto = alPrincipio ? texto.mid(marcador.size()) : texto.chopped(marcador.size());
            return QLatin1String(modo);
        }
    }
    return {};
}

} // namespace

QString Llave(const Clave &c, const QString &impresora, int contador)
{
    // Padded and then cut, so that a short or long value cannot shift the fields after it. The
    // counter keeps its last two digits: 7 gives " 7", 100 gives "00".
    return c.cliente.leftJustified(7).left(7) + c.interno.leftJustified(12).left(12) +
           c.codigo.leftJustified(2).left(2) + c.item.leftJustified(2).left(2) +
           c.letra.leftJustified(1).left(1) + c.sucursal.leftJustified(4).left(4) +
           impresora.leftJustified(2).left(2) + QString::number(contador).rightJustified(2).right(2);
}

QString Marcador(const QString &atributo)
{
    const QString a = atributo.trimmed();
    return a.isEmpty() ? QString() : QStringLiteral("\"/\\") + a + QStringLiteral("/\\\"");
}

std::optional<Linea> LeoLinea(const QString &registro)
{
    const qsizetype coma = registro.indexOf(QLatin1Char(','));
    if (registro.size() <= kLargoLlave || coma < 0)
        return std::nullopt;
    Linea l;
    // Only the customer loses its padding; the other fields keep their full width, blanks
    // included.
    l.clave = {registro.left(7).trimmed(), registro.mid(7, 12), registro.mid(19, 2),
               registro.mid(21, 2),        registro.mid(23, 1), registro.mid(24, 4)};
    l.impresora = registro.mid(28, 2);
    l.texto = registro.mid(coma + 1);
    // The leading marker goes first and the trailing one is sought in what remains, so a text that
    // is a single marker counts as leading only.
    l.inicio = quitoMarcador(l.texto, true);
    l.fin = quitoMarcador(l.texto, false);
    return l;
}

} // namespace RegistroSpool
