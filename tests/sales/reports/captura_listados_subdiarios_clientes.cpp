// Draws the customer books window and its VAT sales book on the screen viewer over a small
// SQLite company, and saves them as PNG images: captura_listados_subdiarios_clientes <folder>.
// Run it under a display (Xvfb) to look at the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMListadosSubdiariosClientes.h"
#include "FRMSalida.h"
#include "VentanasConfiguracion.h"
#include "VentanasDePrueba.h"
#include "VentanasDelSistema.h"
#include "VentanasVentas.h"
#include "VisorDeCaptura.h"
#include "clsConexion.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <tuple>

// The exit code tells the outcome: 2 without a folder argument, 1 when the company cannot be
// opened or either image is not saved, 0 when both are. The windows are registered before
// AbroEmpresaDeCaptura runs, because the company's tables come from what they register.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_listados_subdiarios_clientes <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasVentas::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DatosGenerales.NombreEmpresa = QStringLiteral("Distribuidora del Litoral S.A.");
    DatosGenerales.Direccion = QStringLiteral("Av. Pellegrini 1450");
    DatosGenerales.Localidad = QStringLiteral("Rosario");
    DatosGenerales.Provincia = QStringLiteral("Santa Fe");
    DatosGenerales.VariosUnica = QStringLiteral("N");
    DatosGenerales.PeriodoClientes.IngresoDesde = QDate(2026, 3, 1);
    DatosGenerales.PeriodoClientes.IngresoHasta = QDate(2026, 3, 31);
    DialogosDePrueba dialogos;
    ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                                            "('SI2610001','Casa Central'),"
                                            "('SI24101','Venta de Mercaderias')"));
    // FUNCION is a fixed-width record of 100 characters, so each replacement puts in exactly as
    // many characters as it takes out. The description is cut or filled to 15, the kind goes at 15
    // and the sign at 59. A longer text without the cut would push the later positions along.
    for (const auto &[codigo, descripcion, clase, signo] :
         {std::tuple{"FA", "Factura", "FC", "+"}, std::tuple{"NC", "Nota de Credito", "NC", "-"}}) {
        QString f(100, QLatin1Char(' '));
        f.replace(0, 15,
                  QString::fromLatin1(descripcion).leftJustified(15, QLatin1Char(' '), true));
        f.replace(15, 2, QLatin1String(clase));
        f[25] = QLatin1Char('S');
        f[59] = QLatin1Char(signo[0]);
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01,ALFA02,ALFA05,ALFA11,ALFA13) "
                           "VALUES (?,?,?,?,'S',?,'S')"),
            {QString(QStringLiteral("SI121") + QLatin1String(codigo)), f,
             QString::fromLatin1(descripcion), QString::fromLatin1(clase),
             QString::fromLatin1(signo)});
    }
    const char *nombres[] = {"Almacén Don Pedro", "Supermercado La Esquina S.A.", "Kiosco El Faro",
                             "Ferretería Los Álamos", "Panadería San Martín"};
    // The numbers 0000001 to 0000005 are the ones the vouchers below refer to. Customer 2, for
    // example, gets the tax number 30-72000000-9.
    for (int n = 1; n <= 5; ++n)
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,CUIT) VALUES "
                           "(?,?,'RI',?)"),
            {QString::number(n).rightJustified(7, QLatin1Char('0')),
             QString::fromUtf8(nombres[n - 1]),
             QStringLiteral("30-7%1-9")
                 .arg(QString::number(1000000 * n).rightJustified(7, QLatin1Char('0')))});
    // The remainders keep every voucher inside the requested month and on an existing customer:
    // the day runs from 1 to 28 and the customer from 1 to 5. Voucher 9 is a credit note of
    // customer 5 on 10 March, with a net of 3009. Voucher 4 has a net of 5004 and, as a multiple
    // of 4, a perception of 30, so its total is 6084.84.
    for (int n = 1; n <= 40; ++n) {
        const double neto = 1000.0 * (n % 7 + 1) + n;
        const bool nota = n % 9 == 0;
        const QString cliente = QString::number(n % 5 + 1).rightJustified(7, QLatin1Char('0'));
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,NROREALCLI,"
                           "LETRA,FECEMISION,OPERACION,TOTALML,GRAVT1ML,IVAT1ML,PERCIBML,SIGNO,"
                           "SIGNOSALDO) VALUES (?,?,?,?,?,'A',?,'01',?,?,?,?,1,1)"),
            {cliente, QStringLiteral("0001%1").arg(n, 8, 10, QLatin1Char('0')),
             nota ? QStringLiteral("NC") : QStringLiteral("FA"),
             QStringLiteral("0003%1").arg(4000 + n, 8, 10, QLatin1Char('0')), cliente,
             QDate(2026, 3, 1 + n % 28), neto * 1.21 + (n % 4 ? 0 : 30), neto, neto * 0.21,
             n % 4 ? 0.0 : 30.0});
    }

    bool ventanaVista = false;
    bool pantalla = false;
    {
        // The inner block destroys the viewer and the window before the connections are closed
        // below.
        FRMListadosSubdiariosClientes ventana;
        ventana.show();
        ventanaVista = ventana.grab().save(
            carpeta + QStringLiteral("FRMListadosSubdiariosClientes.png"), "PNG");
        // The answer has to be in place before Acepto runs, since the output dialog appears during
        // that call. The printer is picked by its item data, not by its position in the list.
        alMostrarse<FRMSalida>([](FRMSalida *s) {
            auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
            combo->setCurrentIndex(combo->findData(QStringLiteral("PP")));
            s->findChild<QCheckBox *>(QStringLiteral("CHKParar"))->setChecked(false);
            s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        });
        // Created before Acepto so that it is there when the listing is drawn; Guardado is read
        // only after Acepto has returned.
        VisorDeCaptura visor(&ventana, carpeta + QStringLiteral("SubdiarioVentas-Pantalla.png"),
                             QSize(1200, 720));
        ventana.Acepto();
        pantalla = visor.Guardado();
    }
    // Messages go to the error output, so a run that ends with 1 shows what the dialogs said.
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return ventanaVista && pantalla ? 0 : 1;
}
