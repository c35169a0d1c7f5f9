/*
 * Prepares a company for tests of customer movements and gives them short writers for its rows.
 * SetUp changes the settings, stores the coded rows and adds a seller and a first customer; a case
 * then adds ledger rows with libro and vouchers with comprobanteDe, and checks the outcome with
 * cuento and mensajes. The settings are globals, so they are copied before the changes and put
 * back in TearDown.
 */
#pragma once

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "FacturacionDePrueba.h"
#include "ImpresoraFiscal.h"
#include "Recordset.h"
#include "SesionCtaCteClientes.h"
#include "clsConexion.h"

#include <gtest/gtest.h>

#include <optional>

// A company for the customer movements window: voucher codes of every kind (FP and CR print,
// FS moves stock), tax codes 01 (letter A) and 05 (letter E), branch 0001 common, 0002
// electronic for A and B, 0003 for E, the seller 007 and the customer 0000001; and the writers
// of its ledger and voucher rows.
// A coded row of the width the readers cut: the text given at each position (from 1).
inline QString filaCodificada(std::initializer_list<std::pair<int, const char *>> campos)
{
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos) {
        // Converting first makes the size count characters, not bytes: "Electrónica" takes 11
        // places, though it is 12 bytes in UTF-8.
        const QString t = QString::fromUtf8(texto);
        // Positions start at 1 and string indexes at 0, so {16, "01"} fills indexes 15 and 16. As
        // many characters go out as come in, so later positions do not shift while the text ends
        // inside the row; an empty text changes nothing.
        f.replace(posicion - 1, t.size(), t);
    }
    return f;
}

class CtaCteDePrueba : public FacturacionDePrueba
{
public:
    using EmpresaDePrueba::ejecuto;

protected:
    void SetUp() override
    {
        FacturacionDePrueba::SetUp();
        // Leaving here keeps m_datosGenerales empty, which tells TearDown that there is nothing to
        // restore.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The settings these cases change (numbering defaults among them) are put back whole.
        m_datosGenerales = DatosGenerales;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.VariosPreDefecto = QStringLiteral("N");
        DatosGenerales.VariosUnicaDefecto = QStringLiteral("S");
        DatosGenerales.AutoimpresorDefecto = QStringLiteral("S");
        DatosGenerales.VariosPre = QStringLiteral("N");
        // Voucher codes: kind at 16-17, format at 21, goods at 22.
        for (const auto &[codigo, tipo, formato, stock] :
             {std::tuple{"FA", "FC", "", ""}, std::tuple{"FP", "FC", "A", ""},
              std::tuple{"CR", "NC", "A", ""}, std::tuple{"DB", "ND", "", ""},
              std::tuple{"RB", "RC", "", ""}, std::tuple{"RR", "RR", "", ""},
              std::tuple{"TI", "TQ", "", ""}, std::tuple{"FS", "FC", "", "S"}})
            filaTablas(QStringLiteral("SI121") + QLatin1String(codigo),
                       filaCodificada({{1, tipo}, {16, tipo}, {21, formato}, {22, stock}}));
        filaTablas(QStringLiteral("SI021C01"),
                   filaCodificada({{1, "Inscripto"}, {16, "01"}, {18, "A"}}));
        filaTablas(QStringLiteral("SI021C05"),
                   filaCodificada({{1, "Exterior"}, {16, "05"}, {18, "E"}}));
        // Branches: 0001 not electronic, 0002 for A and B, 0003 for E.
        filaTablas(QStringLiteral("SI2610001"), filaCodificada({{1, "Central"}}));
        // The flag at 35 stands for letters A and B and the one at 36 for E; branch 0001 has both
        // blank.
        filaTablas(QStringLiteral("SI2610002"), filaCodificada({{1, "Electrónica"}, {35, "S"}}));
        filaTablas(QStringLiteral("SI2610003"), filaCodificada({{1, "Exportación"}, {36, "S"}}));
        ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('007','Siete')"));
        cliente("0000001", "01");
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped or failed SetUp, when no copy was taken.
        if (m_datosGenerales)
            DatosGenerales = *m_datosGenerales;
        DatosGenerales.HabilitarFE.clear();
        DatosGenerales.VariosPre.clear();
        ImpresoraFiscalTerminal = false;
        // An empty finder replaces one set by a case, which could hold references to that case's
        // locals.
        FISCAL::InstaloBuscador({});
        // The base goes last: the copy restored above holds the working date and customer
        // structure its SetUp gave, and it clears both.
        FacturacionDePrueba::TearDown();
    }
    // The word struct is needed because the global variable of the same name hides the type.
    std::optional<struct DatosGenerales> m_datosGenerales;
    // The seller is fixed at 007 and only the collector varies. A failed ASSERT leaves just this
    // function, so a caller carries on with the test already marked as failed.
    void cliente(const char *numero, const char *impuesto, const char *cobrador = "007")
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,VENDEDOR,COBRADOR,"
                           "CALCPIBPR) VALUES (?,?,?,?,?,?)"),
            {QString::fromLatin1(numero),
             QString(QStringLiteral("Cliente ") + QLatin1String(numero)),
             QString::fromLatin1(impuesto), QStringLiteral("007"), QString::fromLatin1(cobrador),
             QStringLiteral("N")}));
    }
    void libro(const char *cliente, const char *cabeza, const char *aplicado, const char *codigo,
               double total, double saldo, int signo = 1)
    {
        // NROINTERNO takes the head's number when the row is unapplied, and the applied number
        // otherwise: head 000100000001 applied to 000100000005 is stored under 000100000005.
        // CODCABEZA stays FA, since codigo goes to CODAPLICAD.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,TOTALML,SALDOML,SALDOME,SIGNO,SIGNOSALDO,MONEDAORIG,"
                           "FECEMISION) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            QVariantList{
                QString::fromLatin1(cliente), QString::fromLatin1(cabeza), QStringLiteral("FA"),
                QString::fromLatin1(aplicado), QString::fromLatin1(codigo),
                QString::fromLatin1(
                    CtaCteClientes::kSinAplicar == QLatin1String(aplicado) ? cabeza : aplicado),
                total, saldo, 0.0, signo, 1, QStringLiteral("L"), QDate(2026, 3, 1)}));
    }
    void comprobanteDe(const char *cliente, const char *interno, const char *codigo, double total,
                       const QDate &entrega = QDate(2026, 3, 5), const char *fiscal = "N",
                       const char *cai = "")
    {
        // TOTALME is half the total to agree with the rate of 2 stored in COTIZACION, so 500 gives
        // 250; change both together. SIGNO is -1 here, while libro writes 1 unless told otherwise.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,LETRA,NROREAL,"
                           "FECEMISION,FECENTREGA,TOTALML,TOTALME,SIGNO,SIGNOSALDO,MONEDAORIG,"
                           "MONEDAIMP,VENDEDOR,FISCAL,CAI,COTIZACION) VALUES "
                           "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            {QString::fromLatin1(cliente), QString::fromLatin1(interno),
             QString::fromLatin1(codigo), QStringLiteral("A"), QString::fromLatin1(interno),
             QDate(2026, 3, 1), entrega, total, total / 2, -1, 1, QStringLiteral("L"),
             QStringLiteral("L"), QStringLiteral("007"), QString::fromLatin1(fiscal),
             QString::fromLatin1(cai), 2.0}));
    }
    // The condition's text goes right after the table name, so it must bring its own leading space
    // and WHERE; with an empty one the whole table is counted.
    int cuento(const QString &tabla, const CtaCteClientes::Condicion &w)
    {
        Recordset rst;
        // ASSERT_TRUE returns without a value and would not compile in a function returning int.
        EXPECT_TRUE(ConexionGestion->OpenRecordset(
            QStringLiteral("SELECT COUNT(*) AS N FROM ") + tabla + w.texto, w.valores, rst,
            ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor));
        return rst.Fields(QStringLiteral("N")).toInt();
    }
    QString mensajes() const
    {
        QStringList m;
        for (const auto &d : dialogos.mostrados())
            m << d.texto;
        return m.join(QStringLiteral(" | "));
    }
    // As a member it exists before SetUp and outlives TearDown.
    DialogosDePrueba dialogos;
};
