/*
 * Turns an XML reply into an in-memory recordset of code, description and two dates, sorted by
 * code. XmlToRecordset parses the text, then Armado walks the tree and uses the names of the two
 * elements enclosing each text to choose the field it fills. A code element opens a row and the
 * next one closes it, so an item's code must precede its other fields. A parsing failure gives the
 * same columns without rows and sets the error number and description.
 */
#include "clsWSFEXXmlToRecordset.h"

#include <QDate>
#include <QDomDocument>

#include <algorithm>
#include <vector>

namespace {

// Nodes without a local name fall back on the part after the last colon, so "soap:Body" gives
// "Body".
QString nombreLocal(const QDomNode &n)
{
    return n.localName().isEmpty() ? n.nodeName().section(QLatin1Char(':'), -1) : n.localName();
}

// Missing or unusable dates become a null variant that still has the date type.
QVariant fechaDe(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        return QVariant(QMetaType(QMetaType::QDate));
    // The length check matters because the pieces may overlap: "2024031" would otherwise read as
    // 31 March 2024.
    const QDate f(t.left(4).toInt(), t.mid(4, 2).toInt(), t.right(2).toInt());
    return f.isValid() && t.size() == 8 ? QVariant(f) : QVariant(QMetaType(QMetaType::QDate));
}

// Holds the finished rows and the one being filled; pendiente tells whether the loose fields
// belong to a row not yet stored.
struct Armado
{
    std::vector<QList<QVariant>> filas;
    bool pendiente = false;
    QString codigo, descripcion, desde, hasta;

    void agrego()
    {
        if (!pendiente)
            return;
        filas.push_back({codigo, descripcion, fechaDe(desde), fechaDe(hasta)});
        pendiente = false;
    }
    // Stores the previous row before its fields are overwritten, then clears them so that an item
    // without dates does not inherit those of the one before.
    void empiezo(const QString &c)
    {
        agrego();
        codigo = c;
        descripcion.clear();
        desde.clear();
        hasta.clear();
        pendiente = true;
    }
    void texto(const QString &g, const QString &p, const QString &v)
    {
        // Pads and also cuts to the width: "7" at 2 gives "07", "12345" at 4 gives "2345". Equal
        // widths make the later sort by text follow the numeric order.
        const auto cero = [](const QString &x, int n) {
            return x.rightJustified(n, QLatin1Char('0')).right(n);
        };
        if (g == QLatin1String("ClsFEXResponse_DST_pais")) {
            if (p == QLatin1String("DST_Codigo"))
                empiezo(v);
            else if (p == QLatin1String("DST_Ds"))
                descripcion = v;
        } else if (g == QLatin1String("ClsFEXResponse_Mon")) {
            if (p == QLatin1String("Mon_Id"))
                empiezo(v);
            else if (p == QLatin1String("Mon_Ds"))
                descripcion = v;
            else if (p == QLatin1String("Mon_vig_desde"))
                desde = v;
            else if (p == QLatin1String("Mon_vig_hasta"))
                hasta = v;
        } else if (g == QLatin1String("ClsFEXResponse_UMed")) {
            if (p == QLatin1String("Umed_Id"))
                empiezo(cero(v, 2));
            else if (p == QLatin1String("Umed_Ds"))
                descripcion = v;
            else if (p == QLatin1String("Umed_vig_desde"))
                desde = v;
            else if (p == QLatin1String("Umed_vig_hasta"))
                hasta = v;
        } else if (g == QLatin1String("ClsFEXResponse_DST_cuit")) {
            if (p == QLatin1String("DST_CUIT"))
                empiezo(v);
            else if (p == QLatin1String("DST_Ds"))
                descripcion = v;
        } else if (g == QLatin1String("ClsFEXResponse_PtoVenta")) {
            // Points of sale reuse the common columns: the blocked mark goes into Descripcion and
            // the withdrawal date into Desde, while Hasta stays null.
            if (p == QLatin1String("Pve_Nro"))
                empiezo(cero(v, 4));
            else if (p == QLatin1String("Pve_Bloqueado"))
                descripcion = v;
            else if (p == QLatin1String("Pve_FchBaja"))
                desde = v;
        }
    }
    void recorro(const QDomNode &n)
    {
        for (QDomNode h = n.firstChild(); !h.isNull(); h = h.nextSibling()) {
            if (h.isText() || h.isCDATASection()) {
                const QDomNode padre = h.parentNode();
                // The field name alone is not enough: DST_Ds occurs under both the country and the
                // tax number groups, so the enclosing element is passed as well.
                texto(nombreLocal(padre.parentNode()), nombreLocal(padre), h.nodeValue());
            }
            recorro(h);
        }
    }
};

// The line of the text where the parser stopped, and its place from the text's start.
QString lineaDe(const QString &xml, int linea, int &posicion)
{
    const QStringList lineas = xml.split(QLatin1Char('\n'));
    posicion = 0;
    for (int i = 0; i < linea - 1 && i < lineas.size(); ++i)
        posicion += static_cast<int>(lineas[i].size()) + 1;
    return linea >= 1 && linea <= lineas.size() ? lineas[linea - 1] : QString();
}

} // namespace

Recordset clsWSFEXXmlToRecordset::XmlToRecordset(const QString &xml)
{
    const QStringList columnas{QStringLiteral("Codigo"), QStringLiteral("Descripcion"),
                               QStringLiteral("Desde"), QStringLiteral("Hasta")};
    m_errorNumber = 0;
    m_errorDescription.clear();
    QDomDocument d;
    QString mensaje;
    int linea = 0;
    int columna = 0;
    // The true turns on namespace processing, which gives elements the local names that
    // nombreLocal prefers.
    if (!d.setContent(xml, true, &mensaje, &linea, &columna)) {
        int posicion = 0;
        const QString fuente = lineaDe(xml, linea, posicion);
        m_errorNumber = -1;
        m_errorDescription = mensaje + QStringLiteral("\nLinea: ") + QString::number(linea) +
                             QStringLiteral("\nLinea Posicion: ") + QString::number(columna) +
                             QStringLiteral("\nPosicion en Archivo: ") +
                             QString::number(posicion + columna) +
                             QStringLiteral("\nTexto Fuente: ") + fuente;
        return Recordset::EnMemoria(columnas, {}, Recordset::Acceso::Actualizable);
    }
    Armado a;
    a.recorro(d);
    // No further code element follows the last row, so it has to be stored here or it would be
    // lost.
    a.agrego();
    // Compares codes as text, so an unpadded "10" sorts before "9"; rows with equal codes keep
    // their document order.
    std::stable_sort(a.filas.begin(), a.filas.end(), [](const auto &x, const auto &y) {
        return x[0].toString() < y[0].toString();
    });
    return Recordset::EnMemoria(columnas, std::move(a.filas), Recordset::Acceso::Actualizable);
}
