#pragma once

// A company with one supplier and the invoice the supplier-voucher tests post, undo and print:
// 2 x 100.00 with its VAT at 21 % and a gross-income perception, its rates and entry.

#include "ClsCuentaCorriente.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "FilasDePrueba.h"
#include "NumeracionSugerida.h"
#include "PosteoProveedor.h"
#include "RutinasDorselImputaciones.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "Transaccion.h"

#include <gtest/gtest.h>

#include <optional>

namespace PruebasProveedores {

using namespace CtaCteProveedores;
namespace Imp = RutinasDorsel::Imputacion;

class PosteoDeProveedor : public EmpresaAuditada
{
protected:
    PosteoDeProveedor() : EmpresaAuditada(true) {}

    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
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
        m_importes = importes(200, 42, 6);
        m_asiento = asiento(248);
    }
    void TearDown() override
    {
        DatosGenerales.PAIS = m_pais;
        EmpresaAuditada::TearDown();
    }

    // An invoice of 2 x 100.00 with its VAT at 21 % and a gross-income perception.
    static ComprobanteProveedor factura()
    {
        ComprobanteProveedor c;
        c.proveedor = QStringLiteral("0000010");
        c.razonSocial = QStringLiteral("Diez S.A.");
        c.cuit = QStringLiteral("30712345671");
        c.codigo = QStringLiteral("FA");
        c.tipo.tipo = c.tipo.tipoOriginal = QStringLiteral("FP");
        c.tipo.libroIva = QStringLiteral("S");
        c.letra = QStringLiteral("A");
        c.fiscal = QStringLiteral("N");
        c.nroRealS = QStringLiteral("3");
        c.nroReal = QStringLiteral("1234");
        c.condicion = QStringLiteral("01");
        c.contable = c.emision = QDate(2026, 12, 10);
        c.vencimiento = QDate(2027, 1, 9);
        c.cai = c.caiProveedor = QStringLiteral("12345678901234");
        c.vencimientoCAI = c.vencimientoCaiProveedor = QDate(2027, 6, 30);
        return c;
    }
    static ImportesProveedor importes(double gravado, double iva, double percepcion)
    {
        ImportesProveedor m;
        m.ml[kGravado] = gravado;
        m.ml[kIva] = iva;
        m.ml[kPercepcionIB] = percepcion;
        m.ml[kTotal] = gravado + iva + percepcion;
        m.tasasML = ArregloLineas(RutinasDorsel::kFilasTasas, RutinasDorsel::kColumnasTasas);
        m.tasasME = m.tasasML;
        m.tasasML(0, RutinasDorsel::kTasaNumero) = QStringLiteral("1");
        m.tasasML(0, RutinasDorsel::kTasaAlicuota) = QStringLiteral("21");
        m.tasasML(0, RutinasDorsel::kTasaGravado) = QString::number(gravado);
        m.tasasML(0, RutinasDorsel::kTasaIva) = QString::number(iva);
        m.tasasME(0, RutinasDorsel::kTasaNumero) = QStringLiteral("1");
        m.percepciones = ArregloLineas(2, RutinasDorsel::kColumnasPercepciones);
        m.percepciones(0, RutinasDorsel::kPercJurisdiccion) = QStringLiteral("01");
        m.percepciones(0, RutinasDorsel::kPercAlicuota) = QStringLiteral("3");
        m.percepciones(0, RutinasDorsel::kPercImporte) = QString::number(percepcion);
        return m;
    }
    static AsientoProveedor asiento(double total)
    {
        AsientoProveedor a;
        a.lineas(0, Imp::Cuenta) = QStringLiteral("5.1.01");
        a.lineas(0, Imp::DH) = QStringLiteral("D");
        a.lineas(0, Imp::ImporteML) = QString::number(total);
        a.lineas(1, Imp::Cuenta) = QStringLiteral("2.1.01");
        a.lineas(1, Imp::DH) = QStringLiteral("H");
        a.lineas(1, Imp::ImporteML) = QString::number(total);
        a.sugerido = true;
        return a;
    }
    // A number as the numbering dialog chooses one with no row to raise: branch and number, 12.
    static NumeracionSugerida::Eleccion elegido(const QString &numero)
    {
        NumeracionSugerida::Eleccion e;
        e.sucursal = numero.left(4);
        e.numero = numero.mid(4);
        return e;
    }
    // What the numbering dialog chooses for an invoice "A" of branch 0001: the next number of
    // its counter as read, not raised; nothing when the row cannot be read.
    static std::optional<NumeracionSugerida::Eleccion> elegidoDelContador()
    {
        NumeracionSugerida::Eleccion e;
        if (!NumeracionSugerida::Sugiero(QStringLiteral("FA"), QStringLiteral("0001"),
                                         QStringLiteral("A"), {}, 1, e.sugerencia))
            return std::nullopt;
        e.sucursal = e.sugerencia.sucursal;
        e.numero = e.sugerencia.numero;
        e.valor = e.sugerencia.contador + 1;
        return e;
    }
    // The numbering dialog's answers, in turn; empty: cancelled.
    DialogosPosteo numeros(QStringList respuestas)
    {
        DialogosPosteo d;
        d.PidoNumero = [this, respuestas](const ComprobanteProveedor &) mutable {
            ++m_pedidos;
            return respuestas.isEmpty() ? std::nullopt : std::optional(elegido(respuestas.takeFirst()));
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
