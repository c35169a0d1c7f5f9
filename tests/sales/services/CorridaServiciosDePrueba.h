/*
 * Prepares the company that services invoicing tests run against and reads back what a run left in
 * the tables. ServiciosDePrueba sets the global company data and loads the tax codes;
 * CorridaServicios builds on it with a seller, customers, voucher codes and a filled request in
 * m_pedido. Each SetUp calls its base first and stops if that one skipped or failed. A test then
 * adds its contracts with contrato, runs the invoicing and compares the lists of text the reading
 * methods return, one entry per row.
 */
#pragma once

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "FacturacionServicios.h"
#include "clsConexion.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

#include <gtest/gtest.h>

// The company the services invoicing tests share: the concepts' tax codes, and for a run the
// customers, codes, condition and seller its contracts name, with a request for March 2026.

// A tax row of the coded table: its name, the five lines' flags and rates, and its rate number.
inline QString filaImpuesto(const char *nombre, const char *letras, std::array<double, 5> tasas,
                     int numero = 1, const char *codigoAfip = "01", const char *letra = "A")
{
    // The row has fixed columns counted from 0: name 0 to 14, code 15 and 16, letter 17, flags 18
    // to 22, rates 25 to 59 and number 60. Each piece must have exactly the width it replaces, or
    // everything after it would shift.
    QString f(70, u' ');
    f.replace(0, 15, QString::fromUtf8(nombre).leftJustified(15).left(15));
    f.replace(15, 2, QLatin1String(codigoAfip));
    f.replace(17, 1, QLatin1String(letra));
    // Padding fills short flags with blanks but doesn't cut long ones, so pass at most five
    // characters.
    f.replace(18, 5, QString::fromLatin1(letras).leftJustified(5));
    for (int n = 1; n <= 5; ++n)
        f.replace(7 * n + 18, 7,
                  QString::number(tasas[std::size_t(n - 1)], 'f', 2).leftJustified(7));
    // The number has one place, so it must be a single digit.
    f.replace(60, 1, QString::number(numero));
    return f;
}

class ServiciosDePrueba : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 2;
        // The country is global and could remain from another test, so it is emptied both before
        // and after.
        DatosGenerales.PAIS.clear();
        DatosGenerales.MinimoPerc = 30;
        DatosGenerales.NombreEmpresa = QStringLiteral("Servicios del Sur");
        // The concepts' tax codes.
        filaTablas(QStringLiteral("SI021A21"), filaImpuesto("IVA 21", "D", {21, 0, 0, 0, 0}));
        filaTablas(QStringLiteral("SI021AIN"),
                   filaImpuesto("Con internos", "D D", {21, 0, 10, 0, 0}));
        filaTablas(QStringLiteral("SI021AIB"), filaImpuesto("Con IIBB", "D   D", {21, 0, 0, 0, 0}));
        filaTablas(QStringLiteral("SI021AEX"), filaImpuesto("Exento", "C D", {0, 0, 10, 0, 0}, 0));
        filaTablas(QStringLiteral("SI021ANB"), filaImpuesto("Sin base", "", {0, 0, 0, 0, 0}, 0));
        filaTablas(QStringLiteral("SI021AUY"), filaImpuesto("IVA 22", "D", {22, 10, 0, 0, 0}, 2));
        filaTablas(QStringLiteral("SI021APY"), filaImpuesto("IVA 10", "D", {10, 30, 0, 0, 0}, 3));
        filaTablas(QStringLiteral("SI021ABO"), filaImpuesto("IVA 13", "D", {13, 0, 0, 0, 0}, 4));
        filaTablas(QStringLiteral("SI021ABRSP"),
                   filaImpuesto("ICMS SP", "D", {18, 0, 0, 0, 0}, 5));
    }
    // GoogleTest calls TearDown even when SetUp stopped early; these assignments need nothing that
    // SetUp created.
    void TearDown() override
    {
        DatosGenerales.PAIS.clear();
        DatosGenerales.MinimoPerc = 0;
        EstacionDePrueba::TearDown();
    }
};

// The issue date falls in the month and year requested and inside the term of the contracts that
// contrato creates.
inline const QDate kEmision(2026, 3, 10);

class CorridaServicios : public ServiciosDePrueba
{
protected:
    void SetUp() override
    {
        ServiciosDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        filaTablas(QStringLiteral("SI021CRI"),
                   filaImpuesto("Resp.Inscripto", "AAAAA", {0, 0, 0, 0, 0}, 1, "01", "A"));
        filaTablas(QStringLiteral("SI021I08"), filaImpuesto("Interno", "AAAAA", {0, 0, 0, 0, 0}));
        // The key ends in the code a contract gives as CODMOV. Positions here start at 1 for the
        // name, while filaImpuesto counts from 0.
        filaTablas(QStringLiteral("SI121FS"),
                   funcionTablas({{1, "Factura Serv."}, {16, "FC"}, {19, "1"}, {27, "V"}, {60, "+"}}));
        // Differs from the invoice in the sign at position 60, minus instead of plus.
        filaTablas(QStringLiteral("SI121NS"),
                   funcionTablas({{1, "Nota Cred.Serv"}, {16, "NC"}, {19, "2"}, {60, "-"}}));
        filaTablas(QStringLiteral("SI121ST"),
                   funcionTablas({{1, "Mueve Stock"}, {16, "FC"}, {19, "1"}, {22, "S"}, {60, "+"}}));
        // The contracts' condition 30 takes its name from this row and its two terms, 030 and 045
        // days, from the next.
        filaTablas(QStringLiteral("SI08130"), funcionTablas({{1, "30 y 45 dias"}}));
        filaTablas(QStringLiteral("SI161301"), funcionTablas({{1, "030"}, {10, "045"}}));
        ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM,CALCVTAS,COMISVTA) VALUES "
                               "('001','Ana Paz','S',10)"));
        // The three customers differ on purpose: the first has a tax number and V in GENERAFC, the
        // second has a disabling date earlier than the issue date, and the third has a tax
        // category, ZZ, for which no row is loaded here.
        ejecuto(QStringLiteral(
            "INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,CUIT,GENERAFC,FECINHAB) VALUES "
            "('0000001','Perez SA','RI','30-11111111-1','V',NULL),"
            "('0000002','Gomez SRL','RI','','N','2026-01-01'),"
            "('0000003','Lopez','ZZ','','N',NULL)"));
        m_pedido.emision = kEmision;
        m_pedido.mes = 3;
        m_pedido.anio = 2026;
        m_pedido.sucursal = QStringLiteral("0001");
        m_pedido.cotizacion = 200;
        m_pedido.genera = true;
        m_pedido.comentarios = {QStringLiteral("Cuota //"), QString(),
                                QStringLiteral("Periodo @"), QString()};
    }
    // A contract in force through 2026 with one concept line of the amount given.
    void contrato(const char *cliente, const char *item, const char *codigo, double importe,
                  const char *periodicidad = "01", const char *mesReferencia = "01")
    {
        // The values are bound by position: customer, item and code, then the contract, start and
        // expiry dates, then periodicity and reference month. A column added to the list must keep
        // that order.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO SERVICIO (CLIENTE,ITEM,CODMOV,CONDVTA,FECCONTRAT,FECINICIO,"
                           "FECVENC,MONEDAORIG,MONEDAEMIS,VENDEDOR,NROCANON,PERIODICID,TIPOSERV,"
                           "MESREF,FORMALIQ,REFERENCIA) VALUES (?,?,?,'30',?,?,?,'L','L','001','04',"
                           "?,'M',?,'M','R-1')"),
            {QLatin1String(cliente), QLatin1String(item), QLatin1String(codigo), QDate(2025, 12, 1),
             QDate(2026, 1, 1), QDate(2026, 12, 31), QLatin1String(periodicidad),
             QLatin1String(mesReferencia)}))
            << ConexionGestion->ErrDescription().toStdString();
        // Tax code 21 refers to the row loaded under SI021A21, so the line is taxed at 21.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO SERVICIOIT (CLIENTE,ITEM,RENGLON,CONCEPTO,CODIMP,INCIMP,"
                           "MONORIG,IMPORTE) VALUES (?,?,'01','Abono // @','21','N','L',?)"),
            {QLatin1String(cliente), QLatin1String(item), importe}));
    }
    // The vouchers posted: customer, number, code, sign, total in cents, credit-invoice state.
    QStringList comprobantes()
    {
        // Totals are compared as whole cents, so 1210.5 becomes 121050 and the text doesn't depend
        // on how an engine prints decimals.
        return columna(QStringLiteral(
            "SELECT CLIENTE || ' ' || NROINTERNO || ' ' || CODIGO || ' ' || SIGNO || ' ' || "
            "CAST(ROUND(TOTALML*100) AS INTEGER) || ' ' || ESTADOFC FROM CTACLICOMP ORDER BY "
            "CLIENTE,NROINTERNO,CODIGO"));
    }
    // Joining text with a null gives null, hence the COALESCE on fields that may be unset. A
    // contract 01 of customer 0000001 whose last month and year are null reads "0000001-01 / 04".
    QStringList marcas()
    {
        return columna(QStringLiteral(
            "SELECT CLIENTE || '-' || ITEM || ' ' || COALESCE(MESULTLIQ,'') || '/' || "
            "COALESCE(ANOULTLIQ,'') || ' ' || COALESCE(NROCANON,'') FROM SERVICIO ORDER BY "
            "CLIENTE,ITEM"));
    }
    QStringList pendientes()
    {
        return columna(QStringLiteral(
            "SELECT ORIGEN || ' ' || NUMERO FROM FACPENDIENTES ORDER BY ID"));
    }
    // Gives an empty text when no message was shown, since last() needs a list with elements.
    QString ultimo() const
    {
        return dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().last().texto;
    }
    // GoogleTest builds a new fixture for each test, so a test may change the request without
    // affecting another.
    FacturacionServicios::Pedido m_pedido;
};
