// Paraguay's withholdings file: the records against lines written by hand and read back by their
// tables, and the runs of a month on each engine, the income tax before the VAT, what a run
// leaves out, the count its header admits and what a cancelled run leaves behind.

#include "CodePage.h"
#include "Conexiones.h"
#include "CorridaDeArchivos.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDePrueba.h"
#include "FRMSoporteRetenciones.h"
#include "NumerosYParametros.h"
#include "RellenoDePrueba.h"
#include "RetencionesParaguay.h"
#include "RutinasBaseDatos.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Amounts travel as twenty digits filled with zeros on the left, so 3215 becomes
// 00000000000000003215. The widest qint64 has nineteen digits, so a positive amount always fits; a
// negative one would get its zeros before the minus sign.
QString importe(qint64 n)
{
    return QString::number(n).rightJustified(20, u'0');
}

// The header up to its count and total, which each case appends. It ends in a tab because those
// two fields follow. The values come from what SetUp loads, so a change to the period or the
// company there must be made here too.
const QString kCabecera =
    QStringLiteral("1\t202404\t1\t931\t231\t80012345\t6\tEmpresa Paraguaya S.A.\t1234567\t8\tJuan "
                   "Representante\t");

class RetencionesParaguayEnBase : public EmpresaDePrueba
{
protected:
    // Copied when the fixture is constructed, before SetUp overwrites the global. The struct
    // keyword is needed because the variable of the same name hides the type.
    struct DatosGenerales m_datosAntes = DatosGenerales;
    // The company's data put back as the case found it, for the cases that run after.
    void TearDown() override
    {
        DatosGenerales = m_datosAntes;
        EmpresaDePrueba::TearDown();
    }
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A return or an ASSERT inside the base SetUp leaves only that function, so its outcome is
        // asked for here before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.PAIS = QStringLiteral("P");
        DatosGenerales.NombreEmpresa = QStringLiteral("Empresa Paraguaya S.A.");
        // Number and check digit are split at the hyphen: 80012345-6 gives the header fields
        // 80012345 and 6, and the representative's 1234567-8 is split the same way.
        DatosGenerales.CuitNumero = QStringLiteral("80012345-6");
        DatosGenerales.CUITRLNumero = QStringLiteral("1234567-8");
        DatosGenerales.NombreRL = QStringLiteral("Juan Representante");
        // No decimals, which is why the 5000.4 loaded by abril is expected as 5000.
        DatosGenerales.DecimalImporte = 0;
        ASSERT_TRUE(m_carpeta.isValid());
        m_p.anio = 2024;
        m_p.mes = 4;
        m_p.carpeta = m_carpeta.path() + u'/';
        // The second supplier has an empty CUIT on purpose: its records are expected with an empty
        // number and a check digit of 0.
        ASSERT_NO_FATAL_FAILURE(
            ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT) VALUES "
                                   "('0000001','Proveedor Uno','80022222-2'),"
                                   "('0000002','Sin Ruc','')")));
    }

    // Filled by position in braces, so the order of the members is part of every call. Income tax
    // rows stop at retenido and take the empty voucher; VAT rows go on to name the voucher
    // withheld on.
    struct Retencion
    {
        const char *tipo, *proveedor;
        QDate fecha;
        const char *numero, *carta, *orden;
        double sujeto, retenido;
        const char *cabeza = "", *codigo = "";
        bool anulada = false;
    };

    // An annulled row gets its own date as FECANULACION and any other gets NULL. A carta left as
    // "" is stored as an empty string, not as NULL.
    void retencion(const Retencion &r)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,CARTA,NROOP,"
                           "IMPSUJRET,IMPRETEN,CABEZA,CODCABEZA,FECANULACION) VALUES "
                           "(?,?,?,?,?,?,?,?,?,?,?)"),
            {QLatin1String(r.tipo), QLatin1String(r.proveedor), r.fecha, QLatin1String(r.numero),
             QLatin1String(r.carta), QLatin1String(r.orden), r.sujeto, r.retenido,
             QLatin1String(r.cabeza), QLatin1String(r.codigo),
             r.anulada ? QVariant(r.fecha) : QVariant()}))
            << ConexionGestion->ErrDescription().toStdString();
    }

    // The internal number also serves as NROREAL and the code is always FP, so a VAT withholding
    // finds its voucher with CABEZA equal to interno and CODCABEZA equal to FP.
    void comprobante(const char *proveedor, const char *interno, int signo, double iva)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,SIGNO,"
                           "IVAT1ML) VALUES (?,?,'FP',?,?,?)"),
            {QLatin1String(proveedor), QLatin1String(interno), QLatin1String(interno), signo, iva}))
            << ConexionGestion->ErrDescription().toStdString();
    }

    // The values are bound in the order of the columns, not of the parameters: fecha goes to
    // FECCONTAB and emision to FECEMISION, both near the end.
    void aplicacion(const char *proveedor, const char *interno, const QDate &fecha,
                    const char *cabeza, const char *aplicado, const char *codigoAplicado,
                    const char *numero, const QDate &emision)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral(
                "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                "NROINTERNO,NROREAL,FECCONTAB,FECEMISION) VALUES (?,?,'FP',?,?,?,?,?,?)"),
            {QLatin1String(proveedor), QLatin1String(cabeza), QLatin1String(aplicado),
             QLatin1String(codigoAplicado), QLatin1String(interno), QLatin1String(numero), fecha,
             emision}))
            << ConexionGestion->ErrDescription().toStdString();
    }

    // Loads the month whose expected lines are written out in the first case. Six withholdings of
    // the month remain after the three left out, and they make four records. A failed helper does
    // not stop the ones after it, so callers wrap this in ASSERT_NO_FATAL_FAILURE.
    void abril()
    {
        const QDate d10(2024, 4, 10), d12(2024, 4, 12), d15(2024, 4, 15), d16(2024, 4, 16);
        retencion({"G", "0000001", d10, "000100000005", "", "000100000101", 100000, 3000});
        // This one has a carta, so the record shows 000-001-0000050 as its certificate and not the
        // withholding's own number, as happens with the row above.
        retencion(
            {"G", "0000002", d12, "000100000006", "000100000050", "000100000102", 5000.4, 150});
        // Nothing withheld, annulled, of May.
        retencion({"G", "0000001", d12, "000100000007", "", "000100000105", 100, 0});
        retencion({"G", "0000001", d12, "000100000008", "", "000100000106", 100, 5, "", "", true});
        retencion({"G", "0000001", QDate(2024, 5, 2), "000100000009", "", "000100000107", 100, 5});
        // One certificate over two vouchers, traced to the first voucher its order paid.
        comprobante("0000001", "00000201", 1, 100);
        comprobante("0000001", "00000202", 1, 50);
        // Both rows share carta and order, so they join in one record: VAT 100 + 50 = 150 and
        // withheld 30 + 15 = 45.
        retencion({"I", "0000001", d15, "000100000010", "000100000060", "000100000103", 0, 30,
                   "00000201", "FP"});
        retencion({"I", "0000001", d15, "000100000011", "000100000060", "000100000103", 0, 15,
                   "00000202", "FP"});
        // The order's row and the voucher's row share the CABEZA 000000000201. Through it the
        // record takes the voucher's number 000-003-0000100 and its date, 1 April, while the
        // certificate keeps the 15th.
        aplicacion("0000001", "000100000103", d15, "000000000201", "000000000999", "OP",
                   "000100000103", d15);
        aplicacion("0000001", "000000000201", QDate(2024, 4, 1), "000000000201", "000000000000",
                   "FP", "000300000100", QDate(2024, 4, 1));
        // A certificate whose order cannot be traced, and one that nets to nothing.
        comprobante("0000002", "00000301", 1, 200);
        // No CTAPRO row exists for order 000100000104, so the record falls back to the order's
        // number and the withholding's date. With no carta either, the certificate field also
        // shows the order's number, not 000100000012.
        retencion(
            {"I", "0000002", d16, "000100000012", "", "000100000104", 0, 20, "00000301", "FP"});
        comprobante("0000002", "00000302", 1, 10);
        // The sign of -1 makes this voucher subtract: VAT 10 - 10 and withheld 10 - 10 both give
        // zero, and the certificate yields no record.
        comprobante("0000002", "00000303", -1, 10);
        retencion({"I", "0000002", d16, "000100000013", "000100000070", "000100000108", 0, 10,
                   "00000302", "FP"});
        retencion({"I", "0000002", d16, "000100000014", "000100000070", "000100000108", 0, 10,
                   "00000303", "FP"});
    }

    // Returns the file's lines decoded and without their ends. A file that cannot be opened gives
    // a marker line, so the comparison fails with a readable text instead of looking like an empty
    // file.
    QStringList lineas() const
    {
        QFile f(RetencionesParaguay::Nombre(m_p));
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<no existe>")};
        QStringList l;
        while (!f.atEnd()) {
            const QByteArray linea = f.readLine();
            // The list is still empty only at the first line, which is the header; every later
            // line is read with the detail table.
            LeoTabuladoPorSuTabla(l.isEmpty() ? RetencionesParaguay::TablaCabecera()
                                              : RetencionesParaguay::TablaDetalle(),
                                  linea);
            // The file is opened without text mode, so both characters of the line end are still
            // there and are cut off here.
            l << CodePage::desdeWindows1252(linea.chopped(2));
        }
        return l;
    }

    // Each case builds its own fixture, and so its own folder, which is deleted with it. The
    // checks for an empty folder rely on this.
    QTemporaryDir m_carpeta;
    RetencionesParaguay::Pedido m_p;
};

TEST_P(RetencionesParaguayEnBase, RentaAntesQueIVAConSusCertificados)
{
    ASSERT_NO_FATAL_FAILURE(abril());
    RetencionesParaguay::Resultado r;
    ASSERT_TRUE(RetencionesParaguay::Genero(m_p, {}, r));
    ASSERT_FALSE(r.cancelado);
    const QString z = importe(0);
    // The total is 3000 + 150 + 20 + 45 = 3215. The last four amounts of a record are income base,
    // VAT base, VAT withheld and income tax withheld; each tax leaves the other's at zero. The VAT
    // records are not in date order: the 16th comes before the 15th.
    const QStringList esperado = {
        kCabecera + QStringLiteral("00004\t") + importe(3215),
        QStringLiteral("2\t80022222\t2\tProveedor Uno\t1\t10/04/2024\t000-001-0000101\t000-001-"
                       "0000005\t10/04/2024\t") +
            importe(100000) + u'\t' + z + u'\t' + z + u'\t' + importe(3000),
        QStringLiteral("2\t\t0\tSin Ruc\t1\t12/04/2024\t000-001-0000102\t000-001-0000050\t12/04/"
                       "2024\t") +
            importe(5000) + u'\t' + z + u'\t' + z + u'\t' + importe(150),
        QStringLiteral("2\t\t0\tSin Ruc\t1\t16/04/2024\t000-001-0000104\t000-001-0000104\t16/04/"
                       "2024\t") +
            z + u'\t' + importe(200) + u'\t' + importe(20) + u'\t' + z,
        QStringLiteral("2\t80022222\t2\tProveedor Uno\t1\t01/04/2024\t000-003-0000100\t000-001-"
                       "0000060\t15/04/2024\t") +
            z + u'\t' + importe(150) + u'\t' + importe(45) + u'\t' + z};
    EXPECT_EQ(lineas(), esperado);
    ASSERT_EQ(r.resumen.Archivos().size(), 1u);
    EXPECT_EQ(r.resumen.Archivos()[0].nombre, QStringLiteral("Retenciones_202404.TXT"));
    EXPECT_EQ(r.resumen.Archivos()[0].descripcion, QStringLiteral("Retenciones en la Fuente"));
    // The header is not counted among the records.
    EXPECT_EQ(r.resumen.Archivos()[0].registros, 4);
}

TEST_P(RetencionesParaguayEnBase, UnMesSinRetencionesDaLaCabeceraSola)
{
    RetencionesParaguay::Resultado r;
    ASSERT_TRUE(RetencionesParaguay::Genero(m_p, {}, r));
    EXPECT_EQ(lineas(), QStringList{kCabecera + QStringLiteral("00000\t") + importe(0)});
    ASSERT_EQ(r.resumen.Archivos().size(), 1u);
    EXPECT_EQ(r.resumen.Archivos()[0].registros, 0);
}

TEST_P(RetencionesParaguayEnBase, MasRegistrosQueLosQueAdmiteLaCabeceraRechazanLaCorrida)
{
    // The header's count has five digits, so 99999 is the most it can hold and 100000 rows is the
    // first number to exceed it. One recursive statement inserts them all, each with a different
    // twelve-digit number.
    ASSERT_NO_FATAL_FAILURE(ejecuto(
        QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,NROOP,IMPSUJRET,"
                       "IMPRETEN) WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I+1 FROM N "
                       "WHERE I<100000) SELECT 'G','0000001',") +
        RutinasBaseDatos::FechaSQL(QDate(2024, 4, 10)) +
        QStringLiteral(",CAST(100000000000+I AS VARCHAR(12)),'000100000001',10,1 FROM N")));
    RetencionesParaguay::Resultado r;
    EXPECT_FALSE(RetencionesParaguay::Genero(m_p, {}, r));
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("El archivo Retenciones_202404.TXT supera los registros "
                                         "que admite su formato.")});
    // The refused run must leave no file at all, not even a partial one.
    EXPECT_TRUE(QDir(m_carpeta.path()).entryList(QDir::Files).isEmpty());
}

class VentanaRetencionesParaguay : public RetencionesParaguayEnBase
{
protected:
    CorridaDeArchivos::Resumen m_resumen;
};

TEST_P(VentanaRetencionesParaguay, ElMesSeControlaYUnaCancelacionNoEscribeNada)
{
    ASSERT_NO_FATAL_FAILURE(abril());
    // Saved before the window is built, because the folder is expected in TXTPath as soon as it
    // opens.
    RutinasGenerales::GraboParametro(QStringLiteral("00140"), m_p.carpeta);
    FRMSoporteRetenciones v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Soportes Magnéticos Retenciones en la Fuente"));
    auto *aceptar = v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"));
    ASSERT_TRUE(aceptar);
    EXPECT_EQ(v.Campos().Valor(QStringLiteral("TXTPath")).toString(), m_p.carpeta);
    v.Campos().setValor(QStringLiteral("TXTAnio"), QStringLiteral("2024"));
    v.Campos().setValor(QStringLiteral("TXTMes"), QStringLiteral("13"));
    aceptar->click();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("El mes ingresado no es válido.")});

    v.Campos().setValor(QStringLiteral("TXTMes"), QStringLiteral("4"));
    ASSERT_NO_FATAL_FAILURE(CorridaDeArchivos::CanceloEnCurso(v, dialogos));
    EXPECT_TRUE(QDir(m_carpeta.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(m_resumen.entradas.isEmpty());

    dialogos.olvido();
    // The same window runs again after the cancellation, so that must leave it usable: four
    // records plus the header give five lines.
    aceptar->click();
    EXPECT_EQ(m_resumen.entradas,
              QStringList{QStringLiteral("Retenciones_202404.TXT|Retenciones en la Fuente|4")});
    EXPECT_EQ(lineas().size(), 5);
}

// Cases written with TEST_P run only once instantiated, and the derived fixture is a suite of its
// own, so it needs its own line.
TMOX_MOTORES_DE_PRUEBA(RetencionesParaguayEnBase);
TMOX_MOTORES_DE_PRUEBA(VentanaRetencionesParaguay);

} // namespace
