/*
 * Prepares an audited company with supplier 0000010 before each test and keeps the voucher, its
 * amounts and its accounting entry in members. A test adjusts those members, queues number answers
 * with numeros() and runs posteo(), which hands the members over as they stand at that moment.
 * tablas() then turns the supplier's rows into text, so that the state before and after a posting
 * or an undo can be compared.
 */
#pragma once

// A company with one supplier and the invoice the supplier-voucher tests post, undo and print
// (ComprobantesDePrueba.h).

#include "ClsCuentaCorriente.h"
#include "ComprobantesDePrueba.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "FilasDePrueba.h"
#include "NumeracionSugerida.h"
#include "PosteoProveedor.h"
#include "Transaccion.h"

#include <gtest/gtest.h>

#include <optional>

namespace PruebasProveedores {

class PosteoDeProveedor : public EmpresaAuditada
{
protected:
    PosteoDeProveedor() : EmpresaAuditada(true) {}

    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, so it has to be asked
        // for here before rows are inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Taken before the clear below, so that TearDown can put the shared value back.
        m_pais = DatosGenerales.PAIS;
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 2;
        ConexionGestion->AppUserLoggin = QStringLiteral("COMPRAS");
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,IMPUESTO) VALUES "
                               "('0000010','Diez S.A.','30712345671','RI')"));
        // The voucher codes of the kinds posted, the duplicate checks look them up.
        filaTablas(QStringLiteral("SI121FA"), QStringLiteral("Factura        FP"));
        filaTablas(QStringLiteral("SI121NC"), QStringLiteral("Nota de Credito CP"));
        ejecuto(QStringLiteral("UPDATE TABLAS SET ALFA02=SUBSTR(FUNCION,16,2) WHERE CLAVE IN "
                               "('SI121FA','SI121NC')"));
        m_c = factura();
        // The entry's 248 is the sum of these three, 200 + 42 + 6; changing one of them means
        // changing the entry too.
        m_importes = importes(200, 42, 6);
        m_asiento = asiento(248);
    }
    void TearDown() override
    {
        DatosGenerales.PAIS = m_pais;
        EmpresaAuditada::TearDown();
    }

    // A number as the numbering dialog chooses one with no row to raise: branch and number, 12.
    static NumeracionSugerida::Eleccion elegido(const QString &numero)
    {
        // "000100000012" gives branch "0001" and number "00000012"; valor keeps its default, as no
        // counter is involved.
        NumeracionSugerida::Eleccion e;
        e.sucursal = numero.left(4);
        e.numero = numero.mid(4);
        return e;
    }
    // The numbering dialog's answers, in turn; empty: cancelled.
    DialogosPosteo numeros(QStringList respuestas)
    {
        DialogosPosteo d;
        // The lambda is mutable because it uses up its own copy of the answers: with two queued,
        // the third request counts as cancelled. It raises m_pedidos through this, cancelled
        // requests included, so it must not outlive the fixture.
        d.PidoNumero = [this, respuestas](const ComprobanteProveedor &) mutable {
            ++m_pedidos;
            return respuestas.isEmpty() ? std::nullopt
                                        : std::optional(elegido(respuestas.takeFirst()));
        };
        return d;
    }
    FinPosteo posteo(const DialogosPosteo &d)
    {
        return Posteo(m_c, m_importes, m_asiento, m_items, m_actualiza, d, QStringLiteral("T"));
    }
    // What the posting writes of the supplier, table by table.
    QStringList tablas()
    {
        QStringList v;
        // Each query gives one string, empty when it finds no rows, so positions 0 to 6 keep their
        // meaning. AUDITA is not filtered by supplier: every audit row counts.
        for (const char *s :
             {"SELECT NROINTERNO,CODIGO,NROREAL,TOTALML,GRAVT1ML,IVAT1ML,PERCIBML,CONCEPTO "
              "FROM CTAPROCOMP WHERE PROVEEDOR='0000010' ORDER BY NROINTERNO,CODIGO",
              "SELECT CABEZA,CODCABEZA,APLICADO,CODAPLICAD,TOTALML,SALDOML FROM CTAPRO WHERE "
              "PROVEEDOR='0000010' ORDER BY CABEZA,CODCABEZA,APLICADO,CODAPLICAD",
              "SELECT COUNT(*) FROM CTAPROTASAS WHERE PROVEEDOR='0000010'",
              "SELECT COUNT(*) FROM CTAPROPERCEP WHERE PROVEEDOR='0000010'",
              "SELECT COUNT(*) FROM IMPUTAC WHERE PROVEEDOR='0000010'",
              "SELECT MENU,OPERACION,CLAVE FROM AUDITA ORDER BY SECUENCIA",
              "SELECT CAI,VTOCAI FROM PROVEEDO WHERE NUMERO='0000010'"})
            v << filas(QString::fromLatin1(s)).join(QLatin1Char(';'));
        return v;
    }

    QString m_pais;
    ComprobanteProveedor m_c;
    ImportesProveedor m_importes;
    AsientoProveedor m_asiento;
    std::vector<ItemRecibido> m_items;
    bool m_actualiza = false;
    int m_pedidos = 0;
};

} // namespace PruebasProveedores
