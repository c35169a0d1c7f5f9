// The closing processes on each engine against the simulated printer of either family: what
// each user may run, the status query's lines, the audit's numbers, the log line, and the
// deactivation password kept as a verifier.

#include "CierreFiscal.h"
#include "DefinicionImpresora.h"
#include "EstacionDePrueba.h"
#include "FiscalEpson.h"
#include "ImpresoraSimulada.h"
#include "PerfilUsuario.h"
#include "Registro.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Checks which closing processes a user is offered, runs them against a simulated printer of
// either family, and tests the password that guards deactivation. The fixture ties printer "03" to
// the simulator through port COM2, and corro() sends a process through
// CierreFiscal::EjecutoProceso and returns the lines to show. What was sent is read back from the
// simulator's packets and what was recorded from the company's log. A printer must be set up with
// impresora() before corro() is called, and the simulator and the port are released between
// families.
TEST(ProcesosDeCierre, EachUserSeesTheProcessesTheirRightsLeave)
{
    const auto valores = [](const QString &bloqueos, const QString &usuario) {
        QStringList v;
        for (const CierreFiscal::Opcion &o : CierreFiscal::ProcesosOfrecidos(bloqueos, usuario))
            v << o.valor;
        return v;
    };
    EXPECT_EQ(valores({}, QStringLiteral("VENTAS")),
              (QStringList{"00", "01", "02", "03", "04", "05", "07"}));
    // With no rights barred, the one difference for SUPER is process "06".
    EXPECT_EQ(valores({}, QStringLiteral("SUPER")),
              (QStringList{"00", "01", "02", "03", "04", "05", "06", "07"}));
    // Position 4 bars both the cancel and the close of a voucher left open.
    EXPECT_EQ(valores(QStringLiteral("NNNS"), QStringLiteral("VENTAS")),
              (QStringList{"00", "01", "02", "04", "05"}));
    // Six positions are enough to bar all of it: "03" and "07" share the fourth, and "06" was not
    // offered to this user to begin with.
    EXPECT_EQ(valores(QStringLiteral("SSSSSS"), QStringLiteral("VENTAS")), QStringList{});
}

class CierreEnLinea : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The log line ends with this user, which the log checks look for.
        PerfilUsuario = QStringLiteral("CAJERO");
    }
    void TearDown() override
    {
        // The Epson module is a single shared object that outlives the test, so its port is closed
        // before the simulated line behind it goes away.
        FiscalEpson::Modulo().CierroPuerto();
        m_impresora.reset();
        PerfilUsuario.clear();
        EstacionDePrueba::TearDown();
    }
    // The workstation's fiscal printer "03" of the family, on the simulated line.
    void impresora(const char *familia, const char *marca, const char *modelo)
    {
        // The new simulator is built before the assignment drops the old one, so a test that
        // changes family resets the pointer first.
        m_impresora = std::make_unique<ImpresoraSimulada>(QLatin1String(familia));
        ASSERT_FALSE(m_impresora->dispositivo().isEmpty());
        // The definition below names COM2, and this entry leads that name to the simulator's
        // device.
        Registry::GraboRegistro(QStringLiteral("Puertos"), QStringLiteral("COM2"),
                                m_impresora->dispositivo());
        DefinicionImpresora d;
        d.codigo = QStringLiteral("03");
        d.tipo = QStringLiteral("F");
        d.descripcion = QStringLiteral("Fiscal caja");
        d.marca = QLatin1String(marca);
        d.modelo = QLatin1String(modelo);
        d.puntoVenta = QStringLiteral("0001");
        d.puerto = QStringLiteral("COM2");
        d.comprobante = QStringLiteral("C");
        // The second argument is true the first time, when "03" does not exist yet, and false when
        // a later call in the same test redefines it.
        ASSERT_TRUE(RutinasImpresion::GraboDefinicionImpresora(d, !m_definida, true));
        m_definida = true;
    }
    // The dates are fixed and the Z numbers are empty by default, so a date audit needs only the
    // process, while a Z audit passes both numbers as text.
    QStringList corro(const char *proceso, const char *desdeZ = "", const char *hastaZ = "")
    {
        CierreFiscal::Pedido p;
        p.impresora = QStringLiteral("03");
        p.proceso = QLatin1String(proceso);
        p.texto = QStringLiteral("Proceso ") + p.proceso;
        p.desde = QDate(2026, 12, 1);
        p.hasta = QDate(2026, 12, 18);
        p.desdeZ = QLatin1String(desdeZ);
        p.hastaZ = QLatin1String(hastaZ);
        // EjecutoProceso needs somewhere to report this, but the tests judge a run by its lines,
        // packets and log.
        bool corrido = false;
        return CierreFiscal::EjecutoProceso(p, corrido);
    }
    QString bitacora() const
    {
        QFile f(DirectorioEmpresaActual + QStringLiteral("Tmox7.log"));
        // A log that cannot be opened reads as empty text, so the checks that look for a line in
        // it fail.
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    // The last packet the printer received once it has logged `cuantos` of them.
    QByteArray ultimoDe(qsizetype cuantos)
    {
        // The simulator may record a packet after the call has returned, so this waits up to five
        // seconds. It is an EXPECT because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return m_impresora->paquetes().size() >= cuantos; }, 5000));
        const QList<QByteArray> p = m_impresora->paquetes();
        // Two framing bytes are cut from the front and five from the end: a packet of 20 bytes
        // leaves 13, those at positions 2 to 14.
        return p.isEmpty() ? QByteArray() : p.last().mid(2, p.last().size() - 7);
    }
    std::unique_ptr<ImpresoraSimulada> m_impresora;
    // It starts false for each test, since gtest builds a new fixture every time.
    bool m_definida = false;
};

TEST_P(CierreEnLinea, TheLibraryPrintersStatusAuditAndLog)
{
    impresora("biblioteca", "HASAR", "SMH/P-320F");
    // The remaining capacity is derived, 2000 records less 1990 used, and is shown with four
    // digits as 0010.
    EXPECT_EQ(corro("00"),
              (QStringList{QStringLiteral("Ultimo Tique/Factura 'B','C' Emitida: 00000123"),
                           QStringLiteral("Ultimo Tique/Factura 'A' Emitida: 00000045"),
                           QStringLiteral("Ultima Nota de Credito 'B','C' Emitida: 00000007"),
                           QStringLiteral("Ultima Nota de Credito 'A' Emitida: 00000001"),
                           QStringLiteral("Ultimo Remito Emitido: 00000003"),
                           QStringLiteral("Cantidad de copias de documentos: 3"),
                           QStringLiteral("Cantidad total de Registros: 2000"),
                           QStringLiteral("Registros Utilizados: 1990"),
                           QStringLiteral("Capacidad Restante: 0010"),
                           QStringLiteral("Versión de la DLL:100")}));
    // Counts that are not numbers, or more used than there are, give no capacity.
    for (const char *registros : {"registros 2000 2100", "registros 20x0 1990"}) {
        // The order changes what the simulator answers from now on, so the same query can be
        // repeated with bad counts.
        ASSERT_TRUE(m_impresora->ordeno(QLatin1String(registros)));
        const QStringList lineas = corro("00");
        EXPECT_TRUE(lineas.contains(QStringLiteral(" No se pudo leer la Capacidad Restante")))
            << registros << ": " << lineas.join(" / ").toStdString();
        // The failure message holds the same words without the colon, so the colon is what tells a
        // real capacity line from it.
        EXPECT_FALSE(lineas.join(QLatin1Char('|')).contains(QStringLiteral("Capacidad Restante:")))
            << registros;
    }
    // "*", "f", "7" for the status, then the audit.
    EXPECT_TRUE(corro("05", "7", "12").isEmpty());
    // Three status queries of three commands each make nine packets, and the audit is the tenth.
    // The Z numbers "7" and "12" go out filled to four digits. The literal is split after each
    // \x1C because the digits that follow would otherwise be read as part of the escape.
    EXPECT_EQ(ultimoDe(10), QByteArray(";\x1C"
                                       "0007\x1C"
                                       "0012\x1C"
                                       "T"));
    const QString log = bitacora();
    EXPECT_TRUE(
        log.contains(QStringLiteral(" Proceso: Proceso 00 Status: 0000 Usuario: CAJERO\r\n")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral(" Proceso: Proceso 05 Status: 0000 Usuario: CAJERO")));
}

TEST_P(CierreEnLinea, TheFramedPrintersStatusAndWhatItCannotDo)
{
    impresora("epson", "EPSON", "TM-U220AF");
    EXPECT_EQ(corro("00"),
              (QStringList{QStringLiteral("Ultimo numero de cierre Z: 0012"),
                           QStringLiteral("Ultimo numero Tique/Tique-Factura B,C"),
                           QStringLiteral("/Factura B,C: 00000123"),
                           QStringLiteral("Ultimo Tique-Factura A/Factura A: 00000045"),
                           QStringLiteral("Imprime Tique: S"),
                           QStringLiteral("Imprime Tique-Factura: S")}));
    // The process is refused with a message before anything is sent; the packet count below
    // confirms it.
    EXPECT_TRUE(corro("07").isEmpty());
    ASSERT_EQ(dialogos.mostrados().size(), 1) << dialogos.mostrados().value(0).texto.toStdString();
    EXPECT_EQ(
        dialogos.mostrados()[0].texto,
        QStringLiteral("Esta opcion no está disponible para los controladores fiscales EPSON"));
    // Two status requests, nothing for "07", then the audit.
    EXPECT_TRUE(corro("04").isEmpty());
    // The dates of corro() go out as year, month and day with two digits each: 1 December 2026
    // becomes 261201.
    EXPECT_EQ(ultimoDe(3), QByteArray("\x3A\x1C"
                                      "261201\x1C"
                                      "261218\x1C"
                                      "T"));
    EXPECT_EQ(m_impresora->paquetes().size(), 3);
    // The port is released after every run.
    EXPECT_FALSE(FiscalEpson::Modulo().PuertoAbierto());
}

TEST_P(CierreEnLinea, TheStatusBitsAreListedByTheClosingsOwnTableBitFifteenAside)
{
    struct Caso
    {
        const char *familia, *marca, *modelo, *proceso, *estado;
        QStringList lineas;
    };
    // The status is a hexadecimal word whose set bits are listed from the lowest up. B001 has bits
    // 0, 12, 13 and 15: the first three give the last three lines, and bit 15 gives only the
    // opening one. 0A00 has bits 9 and 11.
    const Caso casos[] = {
        // Bit 15 fails the command and is not listed itself.
        {"biblioteca",
         "HASAR",
         "SMH/P-320F",
         "01",
         "B001",
         {QStringLiteral(" El comando se ejecuto incorrectamente"),
          QStringLiteral(" Error en chequeo de memoria fiscal"),
          QStringLiteral(" Documento fiscal abierto"), QStringLiteral(" Documento abierto")}},
        // Bit 11 says something else to each family.
        {"biblioteca",
         "HASAR",
         "SMH/P-320F",
         "02",
         "0A00",
         {QStringLiteral(" El controlador Fiscal esta Certificado"),
          QStringLiteral(" Error en ingreso de fecha")}},
        {"epson",
         "EPSON",
         "TM-U220AF",
         "02",
         "0A00",
         {QStringLiteral(" El controlador Fiscal esta Certificado"),
          QStringLiteral(" Es necesario hacer un cierre de la jornada fiscal")}},
    };
    for (const Caso &c : casos) {
        impresora(c.familia, c.marca, c.modelo);
        // Must follow impresora(), which creates a new simulator that knows nothing of an earlier
        // order.
        ASSERT_TRUE(m_impresora->ordeno(QStringLiteral("estado ") + QLatin1String(c.estado)));
        EXPECT_EQ(corro(c.proceso), c.lineas) << c.marca << " " << c.estado;
        // The log keeps the status word as received, not the texts made from it.
        EXPECT_TRUE(bitacora().contains(QStringLiteral(" Proceso: Proceso ") +
                                        QLatin1String(c.proceso) + QStringLiteral(" Status: ") +
                                        QLatin1String(c.estado)))
            << c.marca;
        // Simulator and port are both dropped so that the next case starts on its own printer's
        // line.
        m_impresora.reset();
        FiscalEpson::Modulo().CierroPuerto();
    }
}

TEST_P(CierreEnLinea, TheDeactivationPasswordIsAVerifierOfItsNumber)
{
    // With no password defined the answer is SinDefinir, whatever number is given.
    EXPECT_EQ(CierreFiscal::ControloClaveBaja(QStringLiteral("1234567")),
              CierreFiscal::Clave::SinDefinir);
    const QString instalacion = m_dir.filePath(QStringLiteral("instalacion.ini"));
    // The environment variable leads the settings to a file in the test's own folder.
    qputenv("TMOX_INSTALACION", instalacion.toLocal8Bit());
    {
        // The inner block closes the file, which writes it out before the first check reads it.
        QFile f(instalacion);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Fiscal]\nClaveBaja=" +
                CierreFiscal::VerificadorClaveBaja(QStringLiteral("0012345")).toLatin1() + "\n");
    }
    // The verifier was made from "0012345", but it stands for the number, so leading zeros make no
    // difference.
    EXPECT_EQ(CierreFiscal::ControloClaveBaja(QStringLiteral("12345")),
              CierreFiscal::Clave::Aceptada);
    EXPECT_EQ(CierreFiscal::ControloClaveBaja(QStringLiteral("0012345")),
              CierreFiscal::Clave::Aceptada);
    EXPECT_EQ(CierreFiscal::ControloClaveBaja(QStringLiteral("12346")),
              CierreFiscal::Clave::Errada);
    // Text that is not a number is answered as a wrong password, as is the empty one below.
    EXPECT_EQ(CierreFiscal::ControloClaveBaja(QStringLiteral("12a45")),
              CierreFiscal::Clave::Errada);
    EXPECT_EQ(CierreFiscal::ControloClaveBaja(QString()), CierreFiscal::Clave::Errada);
    // "000" is the number zero, which gets no verifier and so cannot serve as a password.
    EXPECT_TRUE(CierreFiscal::VerificadorClaveBaja(QStringLiteral("000")).isEmpty());
    // A new one replaces it only when it is a number of seven digits at most.
    EXPECT_EQ(CierreFiscal::GraboClaveBaja(QStringLiteral("12345678")),
              CierreFiscal::ClaveNueva::Invalida);
    // The eight digits were refused without touching the stored verifier, so the old password
    // still holds.
    EXPECT_EQ(CierreFiscal::ControloClaveBaja(QStringLiteral("12345")),
              CierreFiscal::Clave::Aceptada);
    EXPECT_EQ(CierreFiscal::GraboClaveBaja(QStringLiteral("7654321")),
              CierreFiscal::ClaveNueva::Grabada);
    EXPECT_EQ(CierreFiscal::ControloClaveBaja(QStringLiteral("7654321")),
              CierreFiscal::Clave::Aceptada);
    EXPECT_EQ(CierreFiscal::ControloClaveBaja(QStringLiteral("12345")),
              CierreFiscal::Clave::Errada);
    // Settings that cannot be written keep the password there was.
    QFile(m_dir.filePath(QStringLiteral("archivo"))).open(QIODevice::WriteOnly);
    // "archivo" is a plain file, so no settings file can be created beneath it and the write must
    // fail.
    qputenv("TMOX_INSTALACION",
            m_dir.filePath(QStringLiteral("archivo/instalacion.ini")).toLocal8Bit());
    EXPECT_EQ(CierreFiscal::GraboClaveBaja(QStringLiteral("1111111")),
              CierreFiscal::ClaveNueva::SinGrabar);
    // The variable belongs to the whole process and would otherwise lead later tests to this path.
    qunsetenv("TMOX_INSTALACION");
}

// TEST_P bodies do not run until they are instantiated; this does it for the fixture, while the
// plain TEST of the offered processes needs no engine.
TMOX_MOTORES_DE_PRUEBA(CierreEnLinea);

} // namespace
