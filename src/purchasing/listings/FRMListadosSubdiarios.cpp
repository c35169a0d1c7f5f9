#include "FRMListadosSubdiarios.h"

#include "Botonera.h"
#include "CodigosMovimiento.h"
#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "RangoDeCodigos.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

FRMListadosSubdiarios::FRMListadosSubdiarios(QWidget *padre)
    : QDialog(padre), Panel(new QWidget), CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"))),
      m_corrida(Panel, CMDAceptar, CMDCancelar)
{
    setObjectName(QStringLiteral("FRMListadosSubdiarios"));
    setWindowTitle(ListadosSubdiarios::kTitulo);
    Panel->setObjectName(QStringLiteral("Panel"));
    using Campos::Tipo;
    const QString proveedor = QStringLiteral("Número de Proveedor");
    const QString fecha = QStringLiteral("Fecha");
    std::vector<Campos::Campo> campos{
        {.nombre = QStringLiteral("OPTTipo"),
         .etiqueta = QStringLiteral("&Tipo de Listado"),
         .tipo = Tipo::Opciones,
         .letras = QStringLiteral("IPC")},
        {.nombre = QStringLiteral("OPTMoneda"),
         .etiqueta = QStringLiteral("&Moneda Impresión"),
         .tipo = Tipo::Opciones,
         .letras = QStringLiteral("12")},
        {.nombre = QStringLiteral("OPTTotales"),
         .etiqueta = QStringLiteral("&Ordenado por Fecha de "),
         .tipo = Tipo::Opciones,
         .letras = QStringLiteral("CE")},
        {.nombre = QStringLiteral("TXTCampo0"),
         .etiqueta = QStringLiteral("&Desde"),
         .largo = 20,
         .marco = proveedor},
        {.nombre = QStringLiteral("TXTCampo1"),
         .etiqueta = QStringLiteral("&Hasta"),
         .largo = 20,
         .alLado = true,
         .marco = proveedor},
        {.nombre = QStringLiteral("TXTDesdeFecha"),
         .etiqueta = QStringLiteral("&Desde"),
         .tipo = Tipo::Fecha,
         .marco = fecha},
        {.nombre = QStringLiteral("TXTHastaFecha"),
         .etiqueta = QStringLiteral("&Hasta"),
         .tipo = Tipo::Fecha,
         .alLado = true,
         .marco = fecha},
        {.nombre = QStringLiteral("COMSucursal"),
         .etiqueta = QStringLiteral("&Sucursal"),
         .tipo = Tipo::Combo},
        CodigosMovimiento::Campo(QStringLiteral("Código &Movimiento")),
        {.nombre = QStringLiteral("SPNNivel"),
         .etiqueta = QStringLiteral("&Nivel de Información"),
         .tipo = Tipo::Giro},
        {.nombre = QStringLiteral("CHKTotalesFecha"),
         .etiqueta = QStringLiteral("Imprimir Totales por Fecha"),
         .tipo = Tipo::Casilla,
         .marco = QStringLiteral("Opciones")},
        {.nombre = QStringLiteral("CHKResumenOP"),
         .etiqueta = QStringLiteral("Por &Operación"),
         .tipo = Tipo::Casilla,
         .marco = QStringLiteral("Resúmenes")},
        {.nombre = QStringLiteral("CHKResumen"),
         .etiqueta = QStringLiteral("&Por Comprobante"),
         .tipo = Tipo::Casilla,
         .alLado = true,
         .marco = QStringLiteral("Resúmenes")}};
    m_campos = std::make_unique<Campos::Tabla>(Panel, std::move(campos));
    m_campos->Habilito(Campos::Nuevo);
    auto *datos = new QVBoxLayout(Panel);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addLayout(m_campos->Disposicion());
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Panel);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));

    const std::pair<const char *, QStringList> opciones[] = {
        {"OPTTipo",
         {DatosGenerales.PAIS == QLatin1String("R") ? QStringLiteral("Registro de Compras")
                                                    : QStringLiteral("Subdiario de Compras-I.V.A."),
          QStringLiteral("Subdiario de Proveedores"), QStringLiteral("I.V.A. Crédito Fiscal")}},
        {"OPTMoneda", {QStringLiteral("Moneda Local"), QStringLiteral("Moneda Extanjera")}},
        {"OPTTotales", {QStringLiteral("Contabilización"), QStringLiteral("Emisión")}}};
    for (const auto &[nombre, textos] : opciones) {
        auto *o = m_campos->Control<ListaOpciones>(QLatin1String(nombre));
        for (const QString &t : textos)
            o->AddItem(t);
        o->setListIndex(0);
    }
    auto *nivel = m_campos->Control<QSpinBox>(QStringLiteral("SPNNivel"));
    nivel->setRange(1, 3);
    nivel->setValue(1);
    auto *sucursal = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    RutinasDorsel::CargoComboTablas(*sucursal, QStringLiteral("26"), 4, 20, QString());
    sucursal->AddItem(QStringLiteral(";Todas"));
    sucursal->setListIndex(0);
    CodigosMovimiento::Cargo(*m_campos->Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")),
                             QStringLiteral("SP"));

    CorridaListado::PreparoPeriodo(
        *this, *m_campos->Control<EditFecha>(QStringLiteral("TXTDesdeFecha")),
        *m_campos->Control<EditFecha>(QStringLiteral("TXTHastaFecha")), CMDCancelar);
    PreparoRangoConConsulta(this, m_campos->Control<EditTexto>(QStringLiteral("TXTCampo0")),
                            m_campos->Control<EditTexto>(QStringLiteral("TXTCampo1")), CMDCancelar,
                            QStringLiteral("P"));
    CambioTipo();
    // Prepared once its lists are filled, so that it is placed at its full size.
    RutinasGenerales::InicializoFormulario(this);
    connect(m_campos->Control<ListaOpciones>(QStringLiteral("OPTTipo")), &ListaOpciones::Cambio,
            this, [this] { CambioTipo(); });
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMListadosSubdiarios::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMListadosSubdiarios::Cancelo);
}

FRMListadosSubdiarios::~FRMListadosSubdiarios() = default;

void FRMListadosSubdiarios::CambioTipo()
{
    // The subledger always goes by accounting date and has no summaries.
    const bool libroIva = m_campos->Letra(QStringLiteral("OPTTipo")) != QLatin1String("P");
    m_campos->Control(QStringLiteral("OPTTotales"))->setEnabled(libroIva);
    for (const char *nombre : {"CHKResumen", "CHKResumenOP"}) {
        auto *resumen = m_campos->Control<QCheckBox>(QLatin1String(nombre));
        resumen->setEnabled(libroIva);
        if (!libroIva)
            resumen->setChecked(false);
    }
}

ListadosSubdiarios::Pedido FRMListadosSubdiarios::Pedido() const
{
    const Campos::Tabla &c = *m_campos;
    const auto texto = [&c](const char *nombre) {
        return c.Valor(QLatin1String(nombre)).toString().trimmed();
    };
    ListadosSubdiarios::Pedido p;
    p.tipo = c.Letra(QStringLiteral("OPTTipo"));
    p.moneda = c.Letra(QStringLiteral("OPTMoneda"));
    p.fechaOrden = c.Letra(QStringLiteral("OPTTotales"));
    p.desdeProveedor = texto("TXTCampo0");
    p.hastaProveedor = texto("TXTCampo1");
    p.desde = c.Valor(QStringLiteral("TXTDesdeFecha")).toDate();
    p.hasta = c.Valor(QStringLiteral("TXTHastaFecha")).toDate();
    p.sucursal = texto("COMSucursal");
    const auto *codigos = c.Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos"));
    p.codigos = CodigosMovimiento::Elegidos(*codigos);
    p.leyendaCodigos = RutinasDorsel::ArmoLeyendaCodigos(*codigos);
    p.nivel = c.Control<QSpinBox>(QStringLiteral("SPNNivel"))->value();
    p.totalesFecha = c.Control<QCheckBox>(QStringLiteral("CHKTotalesFecha"))->isChecked();
    p.resumenOperacion = c.Control<QCheckBox>(QStringLiteral("CHKResumenOP"))->isChecked();
    p.resumenComprobante = c.Control<QCheckBox>(QStringLiteral("CHKResumen"))->isChecked();
    return p;
}

void FRMListadosSubdiarios::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}

void FRMListadosSubdiarios::Acepto()
{
    const ListadosSubdiarios::Pedido p = Pedido();
    CorridaListado::Corro(*this, *m_campos->Control<EditFecha>(QStringLiteral("TXTDesdeFecha")),
                          *m_campos->Control<EditFecha>(QStringLiteral("TXTHastaFecha")), m_corrida,
                          [&p](RegistroListado &r, const std::function<bool()> &cancelo) {
                              ListadosSubdiarios::Imprimo(r, p, cancelo);
                          });
}

void FRMListadosSubdiarios::Cancelo()
{
    if (m_corrida.Cancelo())
        QDialog::reject();
}

void FRMListadosSubdiarios::reject()
{
    // The close box and Escape during a listing ask to stop it, as the button does.
    Cancelo();
}
