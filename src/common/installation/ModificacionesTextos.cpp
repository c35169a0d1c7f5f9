#include "ModificacionesTextos.h"

#include "Conexiones.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"

std::array<QString, kLineasTexto + 1> LineasTexto;
std::vector<FilaTextos> TextosItems;

namespace Modificaciones {

namespace {

const QString kTituloTextos = QStringLiteral("Textos de los Items");

QString columnaTexto(int linea)
{
    return QStringLiteral("TEXTO") + QString::number(linea).rightJustified(2, QLatin1Char('0'));
}

QString columnasTexto()
{
    QStringList c;
    for (int n = 1; n <= kLineasTexto; ++n)
        c << columnaTexto(n);
    return c.join(QLatin1Char(','));
}

QString parametro(int n)
{
    return RutinasGenerales::ParametrosTexto[static_cast<std::size_t>(n)].trimmed();
}

struct Documento
{
    QString tipo;
    QString proveedor;
    QString numero;
};

Documento deClave(const QString &clave)
{
    return {clave.mid(0, 1).trimmed(), clave.mid(1, 7).trimmed(), clave.mid(8, 12).trimmed()};
}

QVariantList valoresDe(const Documento &d)
{
    return {RutinasBaseDatos::ValorTexto(d.tipo), RutinasBaseDatos::ValorTexto(d.proveedor),
            RutinasBaseDatos::ValorTexto(d.numero)};
}

const QString kCondicion = QStringLiteral(" WHERE TIPO = ? AND PROVEEDOR = ? AND ORDENCOMPRA = ?");

bool inserto(const Documento &d, const QString &item, const auto &lineas)
{
    QVariantList valores = valoresDe(d);
    valores << RutinasBaseDatos::ValorTexto(item);
    QStringList marcas{QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?"),
                       QStringLiteral("?")};
    for (int n = 0; n < kLineasTexto; ++n) {
        valores << RutinasBaseDatos::ValorTexto(lineas[static_cast<std::size_t>(n)]);
        marcas << QStringLiteral("?");
    }
    return RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("INSERT INTO SULD (TIPO,PROVEEDOR,ORDENCOMPRA,ITEM,") + columnasTexto() +
            QStringLiteral(") VALUES (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
        valores, Gestion(), QStringLiteral("Grabando Texto"));
}

// The rows of a document in key order.
void leo(const Documento &d, const QString &item, Recordset &rst)
{
    QVariantList valores = valoresDe(d);
    QString sentencia = QStringLiteral("SELECT ITEM,") + columnasTexto() +
                        QStringLiteral(" FROM SULD") + kCondicion;
    if (!item.isNull()) {
        sentencia += QStringLiteral(" AND ITEM = ?");
        valores << RutinasBaseDatos::ValorTexto(item);
    }
    sentencia += QStringLiteral(" ORDER BY TIPO, PROVEEDOR, ORDENCOMPRA, ITEM");
    clsConexion &cn = Gestion();
    RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor, cn.UbicacionCursor,
                                    cn);
}

void avisoSinLugar(const QString &item)
{
    Dialogos::MsgBox(QStringLiteral("El texto del item ") + item +
                         QStringLiteral(" no tiene lugar en la tabla de textos y no se muestra."),
                     Dialogos::Icono::Exclamacion, kTituloTextos);
}

} // namespace

void GraboTextosDocumento()
{
    const Documento d{parametro(1), parametro(2), parametro(3)};
    clsConexion &cn = Gestion();
    Transaccion t(cn);
    bool ok =
        RutinasBaseDatos::EjecutoSentencia(cn.DeleteFrom + QStringLiteral(" SULD") + kCondicion,
                                           valoresDe(d), cn, QStringLiteral("Eliminar Texto"));
    for (const FilaTextos &fila : TextosItems) {
        if (!ok)
            break;
        const QString item = fila[31].trimmed();
        if (item.isEmpty())
            continue;
        ok = inserto(d, QString::number(item.toInt()).rightJustified(2, QLatin1Char('0')), fila);
    }
    if (ok && t.commit())
        return;
    t.rollback();
    Dialogos::MsgBox(QStringLiteral("No se grabaron los textos del documento: quedan como "
                                    "estaban."),
                     Dialogos::Icono::Critico, kTituloTextos);
}

void LeoTextosDocumento(const QString &claveCompuesta)
{
    Recordset rst;
    leo(deClave(claveCompuesta), QString(), rst);
    std::size_t n = 0;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext(), ++n) {
        if (n >= TextosItems.size()) {
            avisoSinLugar(rst.Texto(QStringLiteral("ITEM")).trimmed());
            return;
        }
        for (int l = 0; l < kLineasTexto; ++l)
            TextosItems[n][static_cast<std::size_t>(l)] = rst.Texto(columnaTexto(l + 1)).trimmed();
        TextosItems[n][31] = rst.Texto(QStringLiteral("ITEM")).trimmed();
    }
}

void LeoTextosPorItem(const QString &claveCompuesta)
{
    TextosItems.assign(100, FilaTextos{});
    Recordset rst;
    leo(deClave(claveCompuesta), QString(), rst);
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        const QString item = rst.Texto(QStringLiteral("ITEM")).trimmed();
        const int fila = item.toInt();
        if (fila < 0 || fila >= static_cast<int>(TextosItems.size())) {
            avisoSinLugar(item);
            continue;
        }
        for (int l = 0; l < kLineasTexto; ++l)
            TextosItems[static_cast<std::size_t>(fila)][static_cast<std::size_t>(l)] =
                rst.Texto(columnaTexto(l + 1));
    }
}

bool GraboTextosItem()
{
    const Documento d{parametro(1), parametro(2), parametro(3)};
    const QString item = parametro(4);
    Recordset rst;
    leo(d, item, rst);
    if (!rst.Abierto() || rst.Eof())
        return inserto(d, item, LineasTexto);
    QStringList asignaciones;
    QVariantList valores;
    for (int n = 1; n <= kLineasTexto; ++n) {
        asignaciones << columnaTexto(n) + QStringLiteral(" = ?");
        valores << RutinasBaseDatos::ValorTexto(LineasTexto[static_cast<std::size_t>(n - 1)]);
    }
    valores << valoresDe(d) << RutinasBaseDatos::ValorTexto(item);
    return RutinasBaseDatos::EjecutoUnRegistro(
        QStringLiteral("UPDATE SULD SET ") + asignaciones.join(QLatin1Char(',')) + kCondicion +
            QStringLiteral(" AND ITEM = ?"),
        valores, Gestion(), QStringLiteral("Actualizando Texto"));
}

void BorroTextos()
{
    const Documento d{parametro(1), parametro(2), parametro(3)};
    QVariantList valores = valoresDe(d);
    clsConexion &cn = Gestion();
    QString sentencia = cn.DeleteFrom + QStringLiteral(" SULD") + kCondicion;
    if (!parametro(4).isEmpty()) {
        sentencia += QStringLiteral(" AND ITEM = ?");
        valores << parametro(4);
    }
    RutinasBaseDatos::EjecutoSentencia(sentencia, valores, cn, QStringLiteral("Eliminar Texto"));
}

void LeoDescripcionArticulo(const QString &articulo)
{
    LineasTexto = {};
    Recordset rst;
    clsConexion &cn = Gestion();
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT ITEM, DESCRIPCION FROM DESCRIP WHERE ARTICULO = ? ORDER BY "
                       "ARTICULO, ITEM"),
        {articulo.trimmed()}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        const int linea = rst.Fields(QStringLiteral("ITEM")).toInt();
        if (linea >= 1 && linea <= kLineasTexto)
            LineasTexto[static_cast<std::size_t>(linea - 1)] =
                rst.Texto(QStringLiteral("DESCRIPCION")).trimmed();
    }
}

void LeoTextosItem(const QString &claveCompuesta)
{
    LineasTexto = {};
    Recordset rst;
    leo(deClave(claveCompuesta), claveCompuesta.mid(20, 4).right(2).trimmed(), rst);
    if (!rst.Abierto() || rst.Eof())
        return;
    for (int l = 0; l < kLineasTexto; ++l)
        LineasTexto[static_cast<std::size_t>(l)] = rst.Texto(columnaTexto(l + 1));
}

} // namespace Modificaciones
