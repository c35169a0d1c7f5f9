#pragma once

#include "ClsArticulo.h"
#include "ClsDespacho.h"
#include "RangoDeCodigos.h"
#include "RutinasGrilla.h"
#include "VentanaListaRango.h"

#include <memory>
#include <optional>

class BrowseGrid;
class QLineEdit;

// "Despachos": the customs dispatches and lots of an article range on the list tab, with the
// stock per deposit of the row shown; on the properties tab a row's article, dispatch and lot
// (the header) and where and when it came in. New, copy, modify, delete, images and view go
// through `Procesar`, the saves and deletes through MantenimientoDespachos.
class FRMDespachos final : public VentanaListaRango
{
    Q_OBJECT

public:
    explicit FRMDespachos(QWidget *parent = nullptr);
    ~FRMDespachos() override;

    // "N", "C", "E", "M", "I" and "V", the first four checked against the user's barred
    // operations of "DS" (1 new and copy, 2 delete, 3 modify); any other letter does nothing.
    void Procesar(const QString &modo) override;
    void Listo() override;    // "Acep&tar" of the list tab: the range applied
    void Continuo() override; // "C&ontinuar": the key of a new row checked
    void Acepto() override;   // "&Aceptar": the row saved
    void Cancelo() override;
    EfectoEnter AlEnter(QWidget *control) override;

    BrowseGrid *TablaStock() const { return m_stock; }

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
    void menuGrilla() override;
    QLineEdit *texto(const char *nombre) const;

    EstadoGrilla m_estadoStock;
    ClsDespacho m_despacho;
    ClsArticulo m_articulo;
    BrowseGrid *m_stock;
    std::unique_ptr<RangoDeCodigos> m_rango;
};
