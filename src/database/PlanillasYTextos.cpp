// The database module's readers of outside data: workbook and text-file connections, the
// recordsets that importing forms read from them, and the copy of rows between recordsets.

#include "RutinasBaseDatos.h"

#include "Dialogos.h"

namespace RutinasBaseDatos {

namespace {

const QString kTituloPlanilla = QStringLiteral("Abrir Planilla de Excel");
const QString kTituloTexto = QStringLiteral("Abrir Archivo de Texto");

// The message of an error of the provider's list: the wrapper message with the SQL state and
// the native error after the source line.
QString mensajeDeLista(const ErrorBaseDatos &e)
{
    QString m = MensajeError(e);
    const QString origen = QStringLiteral("   (Origen: ") + e.Source + QStringLiteral(")\n");
    m.insert(m.lastIndexOf(origen) + origen.size(),
             QStringLiteral("   (Estado de SQL: ") + e.SQLState +
                 QStringLiteral(")\n   (Error nativo: ") + e.NativeError + QStringLiteral(")\n"));
    return m;
}

// One message per error of the connection's list, or one for the routine's own error when the
// list is empty.
void muestroErrores(const ConexionPlanilla &cn, const ErrorBaseDatos &propio, const QString &titulo)
{
    if (cn.Errors().isEmpty()) {
        Dialogos::MsgBox(MensajeError(propio), Dialogos::Icono::Critico, titulo);
        return;
    }
    for (const ErrorBaseDatos &e : cn.Errors())
        Dialogos::MsgBox(mensajeDeLista(e), Dialogos::Icono::Critico, titulo);
}

bool abroConexion(ConexionPlanilla &cn, const QString &origen, const QString &propiedades,
                  const QString &titulo)
{
    cn = ConexionPlanilla();
    cn.DataSource = origen;
    cn.ExtendedProperties = propiedades;
    if (cn.Open())
        return true;
    muestroErrores(cn, {}, titulo);
    return false;
}

bool consulto(ConexionPlanilla &cn, const QString &fuente, Recordset &rst, const QString &titulo)
{
    if (cn.Consulta(QStringLiteral("SELECT * FROM ") + fuente, rst))
        return true;
    muestroErrores(cn, {}, titulo);
    cn.Close();
    return false;
}

// Copies the source's current row into the target's fields of the same names; false when a
// field that both have did not take its value.
bool copioCampos(Recordset &destino, const Recordset &origen)
{
    bool completa = true;
    for (int i = 0; i < origen.FieldCount(); ++i) {
        const QString nombre = origen.FieldName(i);
        if (destino.TieneCampo(nombre) && !destino.setField(nombre, origen.Fields(i)))
            completa = false;
    }
    return completa;
}

} // namespace

bool AbroConexionExcel(ConexionPlanilla &cn, const QString &ruta)
{
    return abroConexion(cn, ruta, QStringLiteral("\"Excel 8.0;HDR=Yes;IMEX=1;\""),
                        QStringLiteral("Abrir Conexión de Excel"));
}

bool AbroConexionTexto(ConexionPlanilla &cn, const QString &carpeta, const QString &propiedades)
{
    return abroConexion(cn, carpeta,
                        propiedades.trimmed().isEmpty() ? QStringLiteral("TEXT;") : propiedades,
                        QStringLiteral("Abrir Conexión Archivo TXT"));
}

QString PrimeraHojaExcel(const ConexionPlanilla &cn)
{
    for (QString tabla : cn.TablasDelEsquema()) {
        if (!tabla.endsWith(QLatin1Char('$')) && !tabla.endsWith(QLatin1String("$'")))
            continue;
        if (tabla.startsWith(QLatin1Char('\'')))
            tabla.remove(0, 1);
        if (tabla.endsWith(QLatin1Char('\'')))
            tabla.chop(1);
        return tabla;
    }
    return {};
}

bool AbroPlanillaExcel(Recordset &rst, const QString &ruta, QString &hoja, const QString &rango)
{
    rst.Close();
    ConexionPlanilla cn;
    if (!AbroConexionExcel(cn, ruta))
        return false;
    if (hoja.trimmed().isEmpty())
        hoja = PrimeraHojaExcel(cn);
    if (hoja.trimmed().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("No se encontró ninguna hoja en el archivo ") + ruta,
                         Dialogos::Icono::Informacion, kTituloPlanilla);
        cn.Close();
        return false;
    }
    if (!consulto(cn, QLatin1Char('[') + hoja + rango + QLatin1Char(']'), rst, kTituloPlanilla))
        return false;
    cn.Close();
    return true;
}

bool AbroArchivoTexto(Recordset &rst, const QString &carpeta, const QString &propiedades,
                      const QString &archivo)
{
    rst.Close();
    ConexionPlanilla cn;
    if (!AbroConexionTexto(cn, carpeta, propiedades))
        return false;
    if (!consulto(cn, QLatin1Char('[') + archivo + QLatin1Char(']'), rst, kTituloTexto))
        return false;
    // The callers find tax-payers by the fourth field. The recordset in memory keeps no index
    // to build for it, but a file without that field cannot serve them.
    if (rst.FieldCount() < 4) {
        ErrorBaseDatos e;
        e.Number = 3265;
        e.Description = QStringLiteral("No se encontró el elemento en la colección que "
                                       "corresponde al nombre o al ordinal pedido.");
        e.Source = QStringLiteral("Recordset");
        muestroErrores(cn, e, kTituloTexto);
        rst.Close();
        cn.Close();
        return false;
    }
    cn.Close();
    return true;
}

QString LeoColumnaPlanilla(const Recordset &rst, const QString &letra)
{
    if (letra.isEmpty())
        return {};
    const int indice = letra.front().unicode() - u'A';
    if (indice < 0 || indice >= rst.FieldCount())
        return {};
    return ConexionPlanilla::TextoDeCelda(rst.Fields(indice)).trimmed();
}

QList<qint32> CopioRegistros(Recordset &destino, Recordset &origen, bool soloFilaActual)
{
    QList<qint32> faltantes;
    if (soloFilaActual) {
        if (!copioCampos(destino, origen))
            faltantes << origen.AbsolutePosition();
        return faltantes;
    }
    for (origen.MoveFirst(); !origen.Eof(); origen.MoveNext()) {
        if (!destino.AddNew()) {
            faltantes << origen.AbsolutePosition();
            continue;
        }
        const bool completa = copioCampos(destino, origen);
        const bool grabada = destino.Update();
        if (!grabada)
            destino.CancelUpdate();
        if (!completa || !grabada)
            faltantes << origen.AbsolutePosition();
    }
    origen.MoveFirst();
    return faltantes;
}

} // namespace RutinasBaseDatos
