#include "ClsOrdprod.h"

#include "Conexiones.h"
#include "Dialogos.h"
#include "Esquema.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

const QString ClsOrdprod::Cabecera = QStringLiteral("0000");

bool ClsOrdprod::Leer(const QString &numero, const QString &item, bool mensaje)
{
    clsConexion &cn = m_cn != nullptr ? *m_cn : Gestion();
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT * FROM ORDPROD WHERE NUMERO = ? AND ITEM = ?"),
            {RutinasBaseDatos::ValorTexto(numero.trimmed()),
             RutinasBaseDatos::ValorTexto(item.trimmed())},
            cn.TipoDeCursor, cn.UbicacionCursor, cn) == 0 ||
        rst.Eof()) {
        if (mensaje)
            Dialogos::MsgBox(QStringLiteral("Orden de Producción Inexistente"),
                             Dialogos::Icono::Exclamacion,
                             QStringLiteral("Leyendo Orden de Producción"));
        return false;
    }
    const auto texto = [&rst](const char *c) {
        const QString n = QString::fromLatin1(c);
        return rst.TieneCampo(n) ? rst.Texto(n).trimmed() : QString();
    };
    const auto numeroDe = [&rst](const char *c) {
        return rst.Fields(QString::fromLatin1(c)).toDouble();
    };
    const auto fecha = [&rst](const char *c) {
        return rst.Fields(QString::fromLatin1(c)).toDate();
    };
    Numero = texto("NUMERO");
    Item = texto("ITEM");
    Articulo = texto("ARTICULO");
    Deposito = texto("DEPOSITO");
    AProducir = numeroDe("APRODUCIR");
    Utilizado = numeroDe("UTILIZADO");
    UtilizadoP = numeroDe("UTILIZADOP");
    FecEmision = fecha("FECEMISION");
    FecTermin = fecha("FECTERMIN");
    FECCIERRE = fecha("FECCIERRE");
    FECAPROBADA = fecha("FECAPROBADA");
    FECCOMIENZO = fecha("FECCOMIENZO");
    OBSERVACIONES = texto("OBSERVACIONES");
    REFERENCIA = texto("REFERENCIA");
    NPI = texto("NPI");
    return true;
}

void ClsOrdprod::RegistroTablas()
{
    using Esquema::Texto;
    Esquema::Registro({{QStringLiteral("ORDPROD"),
                        {Texto(QStringLiteral("OBSERVACIONES"), 255),
                         Texto(QStringLiteral("REFERENCIA"), 20), Texto(QStringLiteral("NPI"), 20)},
                        {},
                        {}}});
}
