// Draws the batch invoicing window for orders, and for delivery notes accumulated with a
// customer range typed, over a small SQLite company, and saves them as PNG images:
// captura_batch <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EditTexto.h"
#include "EmpresaDeCaptura.h"
#include "FRMFacturacionBatch.h"
#include "ListaOpciones.h"
#include "TablaDeCampos.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_batch <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    for (const char *f : {
             "INSERT INTO CLIENTES (NUMERO,RAZONSOC,FACTURABLE) VALUES ('0000001','Ferretería "
             "Gómez SA','S')",
             "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI2610001','Casa Central')",
             "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI2610002','Sucursal Norte')",
         })
        ConexionGestion->Execute(QString::fromUtf8(f));
    // A working date and a branch the user may choose, as a company that invoices in batch has.
    DatosGenerales.FechaTrabajo = QDate(2026, 3, 16);
    DatosGenerales.Sucursal = QStringLiteral("0001");
    DatosGenerales.IngresaSucursal = QStringLiteral("S");

    int estado = 0;
    const auto capturo = [&](QWidget &ventana, const char *archivo) {
        if (!GuardoCaptura(ventana, carpeta + QString::fromLatin1(archivo)))
            estado = 1;
    };
    {
        FRMFacturacionBatch ventana;
        ventana.show();
        capturo(ventana, "FRMFacturacionBatch-Pedidos.png");
        Campos::Tabla &c = ventana.Campos();
        c.Control<ListaOpciones>(QStringLiteral("OPTTipo"))->setListIndex(1);
        c.Control<EditTexto>(QStringLiteral("TXTCampo0"))->setText(QStringLiteral("0000001"));
        c.Control<EditTexto>(QStringLiteral("TXTCampo1"))->setText(QStringLiteral("0000099"));
        c.Control<QCheckBox>(QStringLiteral("CHKAcumular"))->setChecked(true);
        c.Control<QCheckBox>(QStringLiteral("CHKImprimirNrosFacturados"))->setChecked(true);
        capturo(ventana, "FRMFacturacionBatch-Remitos.png");
    }
    ConstantesInicio::CierroConexiones();
    return estado;
}
