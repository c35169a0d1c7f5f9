#pragma once

#include "../common/DatosGeneralesDePrueba.h"
#include "Auditoria.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "FacturaDePrueba.h"
#include "FacturacionDePrueba.h"
#include "FilasDePrueba.h"
#include "RutinasDorselStock.h"

#include <initializer_list>
#include <utility>

// The company the posting tests invoice in: two decimals everywhere, VAT 21 % as rate number 1,
// the funds accounts of codes FA and RC, customer 0000001 and articles A1 and A2 with 10 units
// each in deposit 01.
namespace FacturasDePrueba {

using namespace SesionFacturacion;

// A coded row of the width the readers cut: the text given at each position (from 1).
inline QString filaCodificada(std::initializer_list<std::pair<int, const char *>> campos)
{
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos) {
        const QString t = QString::fromUtf8(texto);
        f.replace(posicion - 1, t.size(), t);
    }
    return f;
}

class GrabacionDePrueba : public FacturacionDePrueba
{
protected:
    void SetUp() override
    {
        FacturacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        LimpioDatosGenerales();
        // Two decimals for prices, amounts, quantities and packages.
        GraboDatosGenerales(
            QStringLiteral("06"),
            filaCodificada({{18, "2"}, {21, "2"}, {22, "2"}, {23, "2"}, {24, "2"}}));
        DatosGenerales.FechaTrabajo = Trabajo();
        DatosGenerales.EstructuraClientes = QStringLiteral("17");
        DatosGenerales.Audit = true;
        ControlDeClaves = true;
        ItemsComprobante.clear();
        // VAT 21 % is rate number 1.
        filaTablas(QStringLiteral("SI021A01"),
                   filaCodificada({{1, "IVA 21"}, {19, "DAA D"}, {26, "  21.00"}, {61, "1"}}));
        // Funds accounts of the codes: the customer at slots 1 and 2 (foreign), local cash at 3,
        // cheques at 5.
        for (const char *codigo : {"VFA", "VRC"})
            filaTablas(
                QStringLiteral("SI581") + QLatin1String(codigo) + QStringLiteral("00"),
                filaCodificada({{1, "1.3.01"}, {13, "1.3.02"}, {25, "1.1.01"}, {49, "1.1.05"}}));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE) "
                               "VALUES ('0000001','Cliente Uno','01','S')"));
        for (const char *articulo : {"A1", "A2"}) {
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO) "
                                   "VALUES ('%1','Articulo %1','01','S')")
                        .arg(QLatin1String(articulo)));
            ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,"
                                   "UNIDADES,BULTOS) VALUES ('%1','01','0','0',10,10)")
                        .arg(QLatin1String(articulo)));
        }
    }
    void TearDown() override
    {
        ControlDeClaves = false;
        ItemsComprobante.clear();
        LimpioDatosGenerales();
        FacturacionDePrueba::TearDown();
    }

    static DatosPosteo factura() { return FacturaDePrueba::Factura(); }
    static FilaItem &linea(DatosPosteo &d, int fila, const QString &articulo, double unidades,
                           double precio)
    {
        return FacturaDePrueba::Linea(d, fila, articulo, unidades, precio);
    }
    // Paid at invoicing with cash in local currency.
    static void pagado(DatosPosteo &d, bool contado, double importe)
    {
        d.condicion.ingresaFormaPago = QStringLiteral("S");
        d.condicion.saldoCero = contado ? QStringLiteral("S") : QStringLiteral("N");
        d.cobro.codigoCobranza = QStringLiteral("RC");
        d.cobro.importeCobrado = importe;
        d.cobro.efectivoML = importe;
    }

    // The messages shown, for a posting refused where it should not be.
    std::string mensajes()
    {
        QStringList v;
        for (const auto &m : dialogos.mostrados())
            v << m.texto;
        return v.join(QStringLiteral(" / ")).toStdString();
    }
    double stock(const char *articulo)
    {
        return ValorDe(*ConexionGestion,
                       QStringLiteral("SELECT SUM(UNIDADES) FROM STOCK WHERE ARTICULO = ?"),
                       {QLatin1String(articulo)})
            .toDouble();
    }
    // How many rows each table the posting writes holds, in one text.
    QString cuentas()
    {
        QStringList v;
        for (const char *tabla :
             {"ITCABEZA", "ITITEMS", "CTACLICOMP", "CTACLI", "CTACLITASAS", "AUDITA", "MOVFDOSC",
              "MOVFDOSI", "VALOR", "PLANCTAS", "PDCABEZA", "PDITEMS"})
            v << QLatin1String(tabla) + QLatin1Char('=') +
                     QString::number(FilasDe(*ConexionGestion, QLatin1String(tabla)));
        v << QStringLiteral("STOCK=") + QString::number(stock("A1")) + QLatin1Char('/') +
                 QString::number(stock("A2"));
        return v.join(QLatin1Char(' '));
    }
};

} // namespace FacturasDePrueba
