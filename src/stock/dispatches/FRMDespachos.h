#pragma once

#include "ClsArticulo.h"
#include "ClsDespacho.h"
#include "RangoDeCodigos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"

#include <QWidget>

#include <memory>
#include <optional>

class BrowseGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace Campos {
class Tabla;
}

// "Despachos": the customs dispatches and lots of an article range on the list tab, with the
// stock per deposit of the row shown; on the properties tab a row's article, dispatch and lot
// (the header) and where and when it came in. New, copy, modify, delete, images and view go
// through `Procesar`, the saves and deletes through MantenimientoDespachos.
class FRMDespachos final : public QWidget, public VentanaConEnter
{
    Q_OBJECT

public:
    explicit FRMDespachos(QWidget *parent = nullptr);
    ~FRMDespachos() override;

    // "N", "C", "E", "M", "I" and "V", the first four checked against the user's barred
    // operations of "DS" (1 new and copy, 2 delete, 3 modify); any other letter does nothing.
    void Procesar(const QString &modo);
    void Listo();    // "Acep&tar" of the list tab: the range applied
    void Continuo(); // "C&ontinuar": the key of a new row checked
    void Acepto();   // "&Aceptar": the row saved
    void Cancelo();
    EfectoEnter AlEnter(QWidget *control) override;

    BrowseGrid *Tabla() const { return m_grilla; }
    BrowseGrid *TablaStock() const { return m_stock; }
    QTabWidget *Pestanias() const { return m_tabs; }
    QWidget *Control(const QString &nombre) const;
    QGroupBox *Cabeza() const { return m_cabeza; }
    QGroupBox *Datos() const { return m_datos; }
    const QString &Modo() const { return m_modo; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    struct Clave
    {
        QString articulo, despacho, partida;
    };
    // The key of the list's current row; none when the row has no article.
    std::optional<Clave> actual() const;
    QString deFila(const char *campo) const;
    void conectoConsultas();
    bool validoArticulo();
    bool validoProveedor();
    void limpioCampos();
    void muestroRegistro();
    void muestroStock();
    void menuGrilla();
    QLineEdit *texto(const char *nombre) const;

    EstadoGrilla m_estado;
    EstadoGrilla m_estadoStock;
    ClsDespacho m_despacho;
    ClsArticulo m_articulo;
    QString m_bloqueos;
    QString m_modo;
    QTabWidget *m_tabs;
    QWidget *m_lista;
    QLineEdit *m_desde;
    QLineEdit *m_hasta;
    QPushButton *m_listo;
    BrowseGrid *m_grilla;
    BrowseGrid *m_stock;
    QGroupBox *m_cabeza;
    QGroupBox *m_datos;
    QLabel *m_descripcion;
    std::unique_ptr<Campos::Tabla> m_camposCabeza;
    std::unique_ptr<Campos::Tabla> m_camposDatos;
    QPushButton *m_continuar;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    std::unique_ptr<RangoDeCodigos> m_rango;
};
