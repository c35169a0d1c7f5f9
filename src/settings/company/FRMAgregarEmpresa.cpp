#include "FRMAgregarEmpresa.h"

#include "ArchivoEmpresas.h"
#include "Dialogos.h"
#include "NuevaEmpresa.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QGroupBox *marco(const QString &titulo, QWidget *padre, std::initializer_list<QWidget *> controles)
{
    auto *m = new QGroupBox(titulo, padre);
    auto *fila = new QHBoxLayout(m);
    for (QWidget *c : controles)
        fila->addWidget(c);
    return m;
}

} // namespace

FRMAgregarEmpresa::FRMAgregarEmpresa(QWidget *padre)
    : QDialog(padre), TXTNombreEmpresa(new QLineEdit(this)), TXTRutaAcceso(new QLineEdit(this)),
      CMDCarpeta(new QPushButton(QStringLiteral("...."), this)), COMDirDesde(new QComboBox(this)),
      OPTCrear{new QRadioButton(QStringLiteral("Crear Archivos &Vacíos"), this),
               new QRadioButton(QStringLiteral("Copiar Archivos &Maestros"), this),
               new QRadioButton(QStringLiteral("Copia &Exacta"), this),
               new QRadioButton(QStringLiteral("&Habilitar Empresa"), this)},
      CSMPorcentaje(new QProgressBar(this)), LBLMensaje(new QLabel(this)),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMAgregarEmpresa"));
    setWindowTitle(QStringLiteral("Agregar Empresa"));
    TXTNombreEmpresa->setObjectName(QStringLiteral("TXTNombreEmpresa"));
    TXTRutaAcceso->setObjectName(QStringLiteral("TXTRutaAcceso"));
    CMDCarpeta->setObjectName(QStringLiteral("CMDCarpeta"));
    COMDirDesde->setObjectName(QStringLiteral("COMDirDesde"));
    for (int i = 0; i < 4; ++i)
        OPTCrear[i]->setObjectName(QStringLiteral("OPTCrear") + QString::number(i));
    CSMPorcentaje->setObjectName(QStringLiteral("CSMPorcentaje"));
    LBLMensaje->setObjectName(QStringLiteral("LBLMensaje"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    QFont negrita = LBLMensaje->font();
    negrita.setBold(true);
    LBLMensaje->setFont(negrita);
    for (QPushButton *b : {CMDCarpeta, CMDAceptar, CMDCancelar})
        b->setAutoDefault(false);

    auto *opciones = new QGroupBox(QStringLiteral("Opciones"), this);
    auto *listaOpciones = new QVBoxLayout(opciones);
    for (QRadioButton *o : OPTCrear)
        listaOpciones->addWidget(o);
    auto *botones = new QHBoxLayout;
    botones->addWidget(LBLMensaje, 1);
    botones->addWidget(CMDAceptar);
    botones->addWidget(CMDCancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(marco(QStringLiteral("&Nombre de la Empresa"), this, {TXTNombreEmpresa}));
    todo->addWidget(marco(QStringLiteral("Carpeta o &Directorio de la Empresa"), this,
                          {TXTRutaAcceso, CMDCarpeta}));
    todo->addWidget(marco(QStringLiteral("Copiar Archivos de &la Empresa"), this, {COMDirDesde}));
    todo->addWidget(opciones);
    todo->addWidget(CSMPorcentaje);
    todo->addLayout(botones);
    resize(520, 420);
    RutinasGenerales::InicializoFormulario(this);
    OPTCrear[3]->setChecked(true);

    // The company file is created with the two model companies when it is empty.
    QList<RutinasGenerales::Empresa> empresas;
    if (!RutinasGenerales::PreparoArchivoEmpresas() ||
        !RutinasGenerales::LeoArchivoEmpresas(empresas))
        CMDAceptar->setEnabled(false);
    for (const RutinasGenerales::Empresa &e : empresas)
        COMDirDesde->addItem(e.Nombre, e.Carpeta);

    connect(CMDCarpeta, &QPushButton::clicked, this, [this] { eligoCarpeta(); });
    connect(COMDirDesde, &QComboBox::currentIndexChanged, this, [this] { alElegirOrigen(); });
    for (int i = 0; i < 4; ++i)
        connect(OPTCrear[i], &QRadioButton::clicked, this, [this, i] { alElegirOpcion(i); });
    connect(CMDAceptar, &QPushButton::clicked, this, [this] { aceptar(); });
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void FRMAgregarEmpresa::eligoCarpeta()
{
    const QString inicial =
        TXTRutaAcceso->text().trimmed().isEmpty() ? DirectorioEmpresas : TXTRutaAcceso->text();
    const std::optional<QString> carpeta =
        Dialogos::ElijoCarpeta(QStringLiteral("Carpeta o Directorio de la Empresa"), inicial);
    if (!carpeta)
        return;
    // The folder as the file system names it; the company is named after its last part.
    TXTRutaAcceso->setText(*carpeta);
    TXTNombreEmpresa->setText(QDir(*carpeta).dirName());
    COMDirDesde->setFocus();
}

void FRMAgregarEmpresa::alElegirOrigen()
{
    const QString carpeta =
        RutinasGenerales::ResuelvoCarpetaEmpresa(COMDirDesde->currentData().toString().trimmed());
    if (!carpeta.isEmpty() && !QFileInfo(carpeta).isDir())
        Dialogos::MsgBox(QStringLiteral("La ruta de acceso ") + carpeta +
                             QStringLiteral(" no es válida"),
                         Dialogos::Icono::Exclamacion, windowTitle());
}

void FRMAgregarEmpresa::alElegirOpcion(int opcion)
{
    m_opcion = opcion;
    if (opcion != int(NuevaEmpresa::Opcion::Vacios))
        return;
    // Empty files come from the model company.
    for (int i = 0; i < COMDirDesde->count(); ++i) {
        const QString carpeta =
            RutinasGenerales::ResuelvoCarpetaEmpresa(COMDirDesde->itemData(i).toString());
        if (!DirectorioModelo.isEmpty() &&
            carpeta.startsWith(DirectorioModelo, Qt::CaseInsensitive)) {
            COMDirDesde->setCurrentIndex(i);
            return;
        }
    }
}

void FRMAgregarEmpresa::aceptar()
{
    const NuevaEmpresa::Pedido pedido{TXTNombreEmpresa->text(), TXTRutaAcceso->text(),
                                      COMDirDesde->currentData().toString(),
                                      NuevaEmpresa::Opcion(m_opcion)};
    NuevaEmpresa::Resultado r;
    {
        const Sistema::RelojDeArena reloj;
        CMDAceptar->setEnabled(false);
        r = NuevaEmpresa::Agrego(pedido, windowTitle(),
                                 [this](const QString &mensaje, int valor, int maximo) {
                                     LBLMensaje->setText(mensaje);
                                     CSMPorcentaje->setMaximum(std::max(maximo, 0));
                                     CSMPorcentaje->setValue(std::min(valor, maximo));
                                     Sistema::DejoProcesarEventos();
                                 });
        CMDAceptar->setEnabled(true);
        LBLMensaje->clear();
    }
    if (r.agregada) {
        accept();
        return;
    }
    switch (r.foco) {
    case NuevaEmpresa::Foco::Nombre:
        TXTNombreEmpresa->setFocus();
        break;
    case NuevaEmpresa::Foco::Carpeta:
        TXTRutaAcceso->setFocus();
        break;
    case NuevaEmpresa::Foco::Origen:
        COMDirDesde->setFocus();
        break;
    case NuevaEmpresa::Foco::Ninguno:
        break;
    }
}
