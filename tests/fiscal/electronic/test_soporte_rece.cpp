// The monthly request file of the older electronic-voucher regime: its records, and the file of
// a month written whole on each engine, with its number, its order and what it leaves out.

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDePrueba.h"
#include "SoporteRECE.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(SoporteRECERegistros, ImportesYRegistrosDeAnchoFijo)
{
    struct Caso
    {
        double valor;
        int enteros, decimales;
        const char *escrito; // empty: it does not fit
    };
    // The signs and zeros, the rounding, the widest amounts that fit and the first that do not.
    const Caso casos[] = {{-12.5, 13, 2, "-00000000001250"},
                          {1234.567, 13, 2, "000000000123457"},
                          {0.125, 13, 2, "000000000000013"},
                          {0, 6, 4, "0000000000"},
                          {-0.001, 13, 2, "000000000000000"},
                          {-0.0, 13, 2, "000000000000000"},
                          {12.34567, 6, 4, "0000123457"},
                          {9999999999999.99, 13, 2, "999999999999999"},
                          {-999999999999.99, 13, 2, "-99999999999999"},
                          {1e13, 13, 2, ""},
                          {-9999999999999.99, 13, 2, ""},
                          {1e300, 13, 2, ""}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        DialogosDePrueba dialogos;
        EXPECT_EQ(SoporteRECE::Importe(c.valor, c.enteros, c.decimales),
                  QLatin1String(c.escrito));
        EXPECT_EQ(dialogos.mostrados().size(), qsizetype(*c.escrito == '\0'))
            << "an amount that does not fit is told";
    }

    SoporteRECE::Detalle d;
    d.emision = QDate(2024, 4, 3);
    d.tipoAfip = QStringLiteral("01");
    d.numero = QStringLiteral("000100000045");
    d.tipoDocumento = QStringLiteral("80");
    d.cuit = QStringLiteral("30-71234567-1");
    d.razonSocial = QStringLiteral("Una razón social bastante más larga que treinta");
    d.importes.total = 121;
    d.importes.gravado = 100;
    d.importes.iva = 21;
    d.tipoResponsable = QStringLiteral("01");
    d.servicioDesde = QDate(2024, 3, 1);
    d.servicioHasta = QDate(2024, 3, 30);
    d.vencimiento = QDate(2024, 4, 20);
    for (const bool servicios : {false, true}) {
        const QString r = SoporteRECE::RegistroDetalle(d, servicios);
        ASSERT_EQ(r.size(), SoporteRECE::kLargoRegistro) << servicios;
        EXPECT_EQ(r.left(48), QStringLiteral("12024040301 000100000045000000450008030712345671"));
        EXPECT_EQ(r.mid(48, 30), QStringLiteral("Una razón social bastante más "));
        EXPECT_EQ(r.mid(78, 15), QStringLiteral("000000000012100"));
        EXPECT_EQ(r.mid(108, 15), QStringLiteral("000000000010000"));
        EXPECT_EQ(r.mid(228, 30), servicios ? QStringLiteral("202403012024033020240420000000")
                                            : QStringLiteral("00000000000000001   0000000000"));
    }
    const QString t = SoporteRECE::RegistroTotales(2024, 4, 2, QStringLiteral("30-71234567-1"),
                                                   {121, 0, 100, 21, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(t.size(), SoporteRECE::kLargoRegistro);
    EXPECT_EQ(t.left(28),
              QStringLiteral("2202404") + QString(13, u' ') + QStringLiteral("00000002"));
    EXPECT_EQ(t.mid(45, 11), QStringLiteral("30712345671"));
}

class SoporteRECEEnBase : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.SucursalFE = QStringLiteral("1");
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.CuitNumero = QStringLiteral("30712345671");
        DatosGenerales.PrestacionServiciosFE = QStringLiteral("N");
        // Invoices and credit notes, electronic (position 26) with their sign (position 60).
        const auto codigo = [](const char *tipo) -> QString {
            QString f(100, u' ');
            f.replace(15, 2, QLatin1String(tipo));
            f[25] = u'S';
            f[59] = u'+';
            return f;
        };
        ASSERT_NO_FATAL_FAILURE(filaTablas(QStringLiteral("SI121FE"), codigo("FC")));
        ASSERT_NO_FATAL_FAILURE(filaTablas(QStringLiteral("SI121NE"), codigo("NC")));
        const auto impuesto = [](const char *tipo) -> QString {
            return QString(15, u' ') + QLatin1String(tipo);
        };
        ASSERT_NO_FATAL_FAILURE(filaTablas(QStringLiteral("SI021CRI"), impuesto("01")));
        ASSERT_NO_FATAL_FAILURE(filaTablas(QStringLiteral("SI021CNI"), impuesto("07")));
        for (const char *c : {"('0000001','Cliente Uno','30-71234567-1','RI','80')",
                              "('0000002','Cliente Dos','20111111112','NI','86')"})
            ASSERT_NO_FATAL_FAILURE(ejecuto(
                QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,CUIT,IMPUESTO,CODIGOCUIT) "
                               "VALUES ") +
                QLatin1String(c)));
        m_carpeta = base->carpeta() + QStringLiteral("rece/");
        ASSERT_TRUE(QDir().mkpath(m_carpeta));
    }
    void comprobante(const char *interno, const char *codigo, const char *numero, const char *letra,
                     const char *cliente, const QDate &emision, int signo, double total,
                     const char *fiscal = "E", const char *cai = nullptr)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,LETRA,"
                           "NROREALCLI,FECEMISION,SIGNO,TOTALML,GRAVT1ML,IVAT1ML,PERCIVAML,FISCAL,"
                           "CAI) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            {QLatin1String(cliente), QLatin1String(interno), QLatin1String(codigo),
             QLatin1String(numero), QLatin1String(letra), QLatin1String(cliente), emision, signo,
             total, total / 1.21, total - total / 1.21, 5.0, QLatin1String(fiscal),
             cai ? QVariant(QLatin1String(cai)) : QVariant()}))
            << ConexionGestion->ErrDescription().toStdString();
    }
    QStringList lineas(const QString &nombre) const
    {
        QFile f(m_carpeta + nombre);
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<no existe>")};
        QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        l.removeLast();
        return l;
    }
    QString m_carpeta;
};

TEST_P(SoporteRECEEnBase, ElArchivoDelMesEnOrdenConSusTotalesYNumerosSeguidos)
{
    const QDate abril(2024, 4, 10);
    comprobante("1", "FE", "000100000002", "A", "0000001", abril, 1, 121);
    comprobante("2", "FE", "000100000001", "A", "0000002", abril.addDays(1), 1, 242);
    comprobante("3", "NE", "000100000003", "A", "0000001", abril, -1, 60.5);
    // An invoice B: the first read by date and number, the last in the file by its type.
    comprobante("9", "FE", "000100000000", "B", "0000001", abril.addDays(-1), 1, 10);
    // Left out: another point of sale, letter C, already authorised, not electronic, another
    // month.
    comprobante("4", "FE", "888800000001", "A", "0000001", abril, 1, 1);
    comprobante("5", "FE", "000100000009", "C", "0000001", abril, 1, 1);
    comprobante("6", "FE", "000100000010", "A", "0000001", abril, 1, 1, "E", "12345678901234");
    comprobante("7", "FE", "000100000011", "A", "0000001", abril, 1, 1, "N");
    comprobante("8", "FE", "000100000012", "A", "0000001", QDate(2024, 5, 1), 1, 1);

    SoporteRECE::Resultado r;
    ASSERT_TRUE(SoporteRECE::Genero(m_carpeta, 2024, 4, {}, r));
    EXPECT_EQ(r.archivo, QStringLiteral("RECE20240400010001"
                                        "11.TXT"));
    EXPECT_EQ(r.registros, 4);
    const QStringList l = lineas(r.archivo);
    ASSERT_EQ(l.size(), 5);
    // In the order of type and number: the invoices A, number 1 first, the credit note A, then
    // the invoice B.
    EXPECT_EQ(l[0].mid(12, 12), QStringLiteral("000100000001"));
    EXPECT_EQ(l[1].mid(12, 12), QStringLiteral("000100000002"));
    EXPECT_EQ(l[2].mid(9, 2), QStringLiteral("03"));
    EXPECT_EQ(l[2].mid(78, 15), QStringLiteral("000000000006050"));
    EXPECT_EQ(l[3].mid(9, 15), QStringLiteral("06 000100000000"));
    // The non-registered customer's VAT perception moves into its VAT column.
    EXPECT_EQ(l[0].mid(138, 15), QStringLiteral("000000000000500"));
    EXPECT_EQ(l[0].mid(168, 15), QStringLiteral("000000000000000"));
    EXPECT_EQ(l[0].mid(243, 2), QStringLiteral("07"));
    // The credit note subtracts: 242 + 121 - 60.5 + 10.
    EXPECT_EQ(l[4].left(28),
              QStringLiteral("2202404") + QString(13, u' ') + QStringLiteral("00000004"));
    EXPECT_EQ(l[4].mid(78, 15), QStringLiteral("000000000031250"));
    for (const QString &linea : l)
        EXPECT_EQ(linea.size(), SoporteRECE::kLargoRegistro);

    SoporteRECE::Resultado otro;
    ASSERT_TRUE(SoporteRECE::Genero(m_carpeta, 2024, 4, {}, otro));
    EXPECT_EQ(otro.archivo, QStringLiteral("RECE20240400010002"
                                           "11.TXT"));
}

TEST_P(SoporteRECEEnBase, UnMesVacioUnaParadaYUnCodigoDeImpuestoQueFalta)
{
    SoporteRECE::Resultado r;
    ASSERT_TRUE(SoporteRECE::Genero(m_carpeta, 2024, 6, {}, r));
    EXPECT_TRUE(r.archivo.isEmpty());
    EXPECT_EQ(r.registros, 0);
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI091CE")).isEmpty());

    comprobante("1", "FE", "000100000002", "A", "0000001", QDate(2024, 6, 3), 1, 121);
    comprobante("2", "FE", "000100000003", "A", "0000002", QDate(2024, 6, 4), 1, 121);
    // Cancelled on every question the run asks: on a voucher, and at the last one, with every
    // record written. No file, and no number used up.
    for (int cancela = 1; cancela <= 3; ++cancela) {
        SCOPED_TRACE(cancela);
        int preguntas = 0;
        ASSERT_TRUE(SoporteRECE::Genero(
            m_carpeta, 2024, 6, [&] { return ++preguntas == cancela; }, r));
        EXPECT_TRUE(r.cancelado);
        EXPECT_TRUE(QDir(m_carpeta).entryList(QDir::Files).isEmpty());
        EXPECT_TRUE(clavesTablas(QStringLiteral("SI091CE")).isEmpty());
    }

    // The second customer's tax code missing: the run stops there, after the first voucher's
    // record was written, and leaves no file and no number used up.
    ASSERT_NO_FATAL_FAILURE(
        ejecuto(QStringLiteral("UPDATE CLIENTES SET IMPUESTO='XX' WHERE NUMERO='0000002'")));
    dialogos.olvido();
    EXPECT_FALSE(SoporteRECE::Genero(m_carpeta, 2024, 6, {}, r));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().front().texto,
              QStringLiteral("Código de impuestos XX del cliente 0000002 Inexistente.\n\nSe "
                             "cancelará el proceso."));
    EXPECT_TRUE(QDir(m_carpeta).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI091CE")).isEmpty());

    // Mended, the next run takes the first number.
    ASSERT_NO_FATAL_FAILURE(ejecuto(QStringLiteral("UPDATE CLIENTES SET IMPUESTO='NI'")));
    ASSERT_TRUE(SoporteRECE::Genero(m_carpeta, 2024, 6, {}, r));
    EXPECT_EQ(r.archivo, QStringLiteral("RECE20240600010001"
                                        "11.TXT"));
    EXPECT_EQ(QDir(m_carpeta).entryList(QDir::Files), QStringList{r.archivo});
}

TEST_P(SoporteRECEEnBase, UnServicioLiquidadoVencidoInformaElMesAnterior)
{
    DatosGenerales.PrestacionServiciosFE = QStringLiteral("S");
    // The contract of item 01 invoiced at the month's end; item 02 in advance.
    ASSERT_NO_FATAL_FAILURE(
        ejecuto(QStringLiteral("INSERT INTO SERVICIO (CLIENTE,ITEM,FORMALIQ) VALUES "
                               "('0000001','01','V'), ('0000001','02','M')")));
    const QDate abril(2024, 4, 30);
    comprobante("1", "FE", "000100000001", "A", "0000001", abril, 1, 121);
    comprobante("2", "FE", "000100000002", "A", "0000001", abril, 1, 121);
    comprobante("3", "FE", "000100000003", "A", "0000001", abril, 1, 121);
    ASSERT_NO_FATAL_FAILURE(
        ejecuto(QStringLiteral("UPDATE CTACLICOMP SET PEDIDO='01' WHERE NROINTERNO IN ('1','3')")));
    ASSERT_NO_FATAL_FAILURE(
        ejecuto(QStringLiteral("UPDATE CTACLICOMP SET PEDIDO=' 02 ' WHERE NROINTERNO='2'")));
    ASSERT_TRUE(ConexionGestion->Execute(QStringLiteral("UPDATE CTACLICOMP SET FECVENC=?"),
                                         {QDate(2024, 5, 10)}));
    // The third one's code takes stock (position 22): no service order's voucher.
    QString conStock(100, u' ');
    conStock.replace(15, 2, QStringLiteral("FC"));
    conStock[21] = u'S';
    conStock[25] = u'S';
    conStock[59] = u'+';
    ASSERT_NO_FATAL_FAILURE(filaTablas(QStringLiteral("SI121FS"), conStock));
    ASSERT_NO_FATAL_FAILURE(
        ejecuto(QStringLiteral("UPDATE CTACLICOMP SET CODIGO='FS' WHERE NROINTERNO='3'")));

    SoporteRECE::Resultado r;
    ASSERT_TRUE(SoporteRECE::Genero(m_carpeta, 2024, 4, {}, r));
    const QStringList l = lineas(r.archivo);
    ASSERT_EQ(l.size(), 4);
    const char *periodos[] = {"2024030120240330", "2024040120240430", "2024040120240430"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l[i].mid(12, 12), QStringLiteral("00010000000%1").arg(i + 1));
        EXPECT_EQ(l[i].mid(228, 24), QLatin1String(periodos[i]) + QStringLiteral("20240510"));
    }

    // One without its due date cannot fill the record: the run says which and stops, with no
    // file and no number taken (mended, the next run takes the second).
    const QString primero = r.archivo;
    comprobante("4", "FE", "000100000004", "A", "0000001", abril, 1, 121);
    dialogos.olvido();
    EXPECT_FALSE(SoporteRECE::Genero(m_carpeta, 2024, 4, {}, r));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().front().texto,
              QStringLiteral("No se pudo armar el registro del comprobante 000100000004: revise "
                             "sus fechas e importes.\n\nSe cancelará el proceso."));
    EXPECT_EQ(QDir(m_carpeta).entryList(QDir::Files), QStringList{primero});
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE CTACLICOMP SET FECVENC=? WHERE NROINTERNO='4'"),
        {QDate(2024, 5, 10)}));
    ASSERT_TRUE(SoporteRECE::Genero(m_carpeta, 2024, 4, {}, r));
    EXPECT_EQ(r.archivo, QStringLiteral("RECE20240400010002"
                                        "11.TXT"));
}

TEST_P(SoporteRECEEnBase, UnNumeroQueLaBaseOrdenaDistintoDetieneElArchivoSinTomarNumero)
{
    // A tab ends the first number: the record writes it trimmed, and so zeros before
    // "00010000005", while the statement, which trims blanks only, orders it after
    // "000100000004". Written as read, the file would be out of order.
    const QDate abril(2024, 4, 10);
    comprobante("1", "FE", "00010000005\t", "A", "0000001", abril, 1, 121);
    comprobante("2", "FE", "000100000004", "A", "0000001", abril, 1, 121);
    SoporteRECE::Resultado r;
    EXPECT_FALSE(SoporteRECE::Genero(m_carpeta, 2024, 4, {}, r));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().front().texto,
              QStringLiteral("El comprobante 000010000005 no se pudo ordenar en el archivo.\n\n"
                             "Se cancelará el proceso."));
    EXPECT_TRUE(QDir(m_carpeta).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI091CE")).isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(SoporteRECEEnBase);

} // namespace
