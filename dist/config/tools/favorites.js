// The favourites the tool pages share, kept in the page's local storage as a list of
// {title, url} records.
var QXFavorites = (function () {
  'use strict';
  var KEY = 'qxbrowser.favorites';

  function load() {
    try {
      var list = JSON.parse(window.localStorage.getItem(KEY) || '[]');
      return Array.isArray(list) ? list.filter(function (f) { return f && typeof f.url === 'string'; }) : [];
    } catch (e) {
      return [];
    }
  }

  function save(list) {
    window.localStorage.setItem(KEY, JSON.stringify(list));
  }

  // An address as the user typed it, made one a page can open ("example.com" gets "http://").
  function normalise(text) {
    var url = String(text || '').trim();
    if (!url) return '';
    if (!/^[a-zA-Z][a-zA-Z0-9+.-]*:/.test(url)) url = 'http://' + url;
    return url;
  }

  function isOpenable(url) {
    return /^(https?|ftp|file):/i.test(url);
  }

  function add(title, text) {
    var url = normalise(text);
    if (!url || !isOpenable(url)) throw new Error('请输入以 http:// 或 https:// 开头的网址');
    var list = load().filter(function (f) { return f.url !== url; });
    list.unshift({title: String(title || '').trim() || url, url: url});
    save(list);
    return list;
  }

  function remove(url) {
    var list = load().filter(function (f) { return f.url !== url; });
    save(list);
    return list;
  }

  function initial(title) {
    var text = String(title || '').replace(/^https?:\/\/(www\.)?/i, '');
    return (text.charAt(0) || '?').toUpperCase();
  }

  return {load: load, add: add, remove: remove, initial: initial};
})();
