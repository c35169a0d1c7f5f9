#include "LineasDePedido.h"

#include "BrowseGrid.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "ModeloGrilla.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablaDeCampos.h"

#include <QWidget>

#include <utility>

namespace LineasDePedido {

QString Valor(const BrowseGrid &grilla, const char *campo)
{
    const ModeloGrilla *m = grilla.Modelo();
    const int f = grilla.FilaActual();
    if (m == nullptr || f < 0 || f >= m->rowCount())
        return {};
    return m->Valor(f, QString::fromLatin1(campo)).toString().trimmed();
}

void AbroLineas(QWidget &ventana, EstadoGrilla &estado, const QString &proveedor,
                const QString &pedido, int columnaImporte)
{
    BrowseGrid &grilla = *estado.grilla;
    if (proveedor.isEmpty()) {
        grilla.Enlazo(nullptr);
        return;
    }
    estado.where = QStringLiteral(
        " WHERE REQPROV.PROVEEDOR=? AND REQPROV.NROPCO=? AND "
        "REQITEMS.DEPARTAMENTO=REQPROV.DEPARTAMENTO AND REQITEMS.NUMERO=REQPROV.NUMERO AND "
        "REQITEMS.ITEM=REQPROV.ITEM AND REQITEMS.ARTICULO=ARTICULO.NUMERO ");
    estado.valoresWhere = {proveedor, pedido};
    RutinasGrilla::AbroGrilla(ventana, estado);
    double total = 0;
    if (const ModeloGrilla *m = grilla.Modelo())
        for (int f = 0; f < m->rowCount(); ++f)
            total = RutinasGenerales::RedondeoImportes(
                total + RutinasGenerales::RedondeoImportes(
                            m->Valor(f, QStringLiteral("IMPORTE")).toDouble()));
    grilla.PongoPie(columnaImporte - 1, QStringLiteral("Total"));
    grilla.PongoPie(columnaImporte,
                    RutinasGenerales::FormateoPatron(total, DatosGenerales.FormatoImportes),
                    columnaImporte);
}

bool FechasValidas(Campos::Tabla &fechas, const QString &titulo)
{
    for (const auto &[campo, omision] :
         {std::pair{"TXTDesde", DatosGenerales.PeriodoStock.IngresoDesde},
          std::pair{"TXTHasta", DatosGenerales.PeriodoStock.IngresoHasta}}) {
        const QString nombre = QString::fromLatin1(campo);
        if (fechas.Valor(nombre).toDate().isValid())
            continue;
        Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Informacion, titulo);
        fechas.setValor(nombre, omision);
        fechas.Control(nombre)->setFocus();
        return false;
    }
    return true;
}

} // namespace LineasDePedido
